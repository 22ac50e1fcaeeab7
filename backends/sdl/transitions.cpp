#include "backends/sdl/transitions.h"

#include <algorithm>
#include <cmath>

namespace backends::sdl {

namespace {

// A transition is a grid of cells that fade one after the other, in a wave from the top right.
struct Grid {
  int columns, rows;
  double cell_time;  // the share of the whole transition that one cell takes
};

Grid grid_of(platform::TransitionKind kind) {
  if (kind == platform::TransitionKind::kTileFadeBottomLeft) return {16, 12, 0.35};
  if (kind == platform::TransitionKind::kRowFadeDown) return {1, 12, 0.35};
  return {1, 1, 1};
}

// The pixels of cell `index` of `count` along a side. A fading cell also narrows, which shows the
// grid even between two scenes of like colour.
std::pair<int, int> cell_span(int index, int count, int side, double gone) {
  const int from = side * index / count, length = side * (index + 1) / count - from;
  const int inset = count == 1 ? 0 : static_cast<int>(length * gone / 4);
  return {from + inset, length - 2 * inset};
}

}  // namespace

std::vector<Patch> outgoing_patches(platform::TransitionKind kind, double progress, int width,
                                    int height) {
  const Grid grid = grid_of(kind);
  const int last_turn = std::max(1, grid.columns + grid.rows - 2);
  std::vector<Patch> patches;
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column) {
      const int turn = row + (grid.columns - 1 - column);
      const double start = (1 - grid.cell_time) * turn / last_turn;
      const double gone = std::max(0.0, (progress - start) / grid.cell_time);
      if (gone >= 1) continue;
      const auto [x, w] = cell_span(column, grid.columns, width, gone);
      const auto [y, h] = cell_span(row, grid.rows, height, gone);
      patches.push_back({x, y, w, h, static_cast<std::uint8_t>(std::lround(255 * (1 - gone)))});
    }
  return patches;
}

}  // namespace backends::sdl
