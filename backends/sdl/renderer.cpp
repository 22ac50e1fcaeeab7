/*
 * Turns a frame's list of items into pixels on one software canvas. During a transition `draw`
 * paints the outgoing scene first, sets it aside in `outgoing_`, and later lays what is left of it
 * over the incoming one. In each scene the leading large pictures go down as one cached copy, and
 * the other items follow in list order through the `draw_content` overload for their kind.
 * Backdrops, pictures, texts and dots share `textures_`, under keys that begin with different
 * words.
 */
#include "backends/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "backends/sdl/transitions.h"
#include "platform/engine.h"

namespace backends::sdl {

using platform::DrawItem;
using platform::Size;
using platform::Transform;

namespace {

// In pixels. A single picture may be drawn up to 1.25 times as long, 5120.
constexpr int kLongestSide = 4096;

// Takes ownership of a new SDL object and turns null into an exception, so callers need no test.
template <class T>
Handle<T> must_have(T* made) {
  if (!made) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  return Handle<T>(made);
}

Handle<SDL_Surface> new_surface(int width, int height, Uint32 format) {
  return must_have(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

Handle<SDL_Surface> new_canvas(Size size) {
  if (std::max(size.width, size.height) > kLongestSide)
    throw std::runtime_error(
        platform::format("%.0fx%.0f is too large to draw; a side can be at most %d", size.width,
                         size.height, kLongestSide));
  // This format has no alpha: the canvas is opaque, and a copy of it can fade only through its
  // surface alpha.
  return new_surface(static_cast<int>(size.width), static_cast<int>(size.height),
                     SDL_PIXELFORMAT_RGB888);
}

// A square picture whose pixels `shade(x, y)` gives as 0xAARRGGBB.
Handle<SDL_Surface> paint_square(int side, const auto& shade) {
  Handle<SDL_Surface> surface = new_surface(side, side, SDL_PIXELFORMAT_ARGB8888);
  // One running pointer crosses the rows without the pitch, as rows of four-byte pixels have no
  // padding.
  auto* pixel = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) *pixel++ = shade(x, y);
  return surface;
}

Handle<SDL_Surface> paint_placeholder() {
  return paint_square(64,
                      [](int x, int y) { return (x / 8 + y / 8) % 2 ? 0xff2a1430 : 0xffff00ff; });
}

// Every particle is this white dot with a soft edge, tinted.
Handle<SDL_Surface> paint_dot(int side) {
  return paint_square(side, [radius = side / 2.0](int x, int y) {
    const double out = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
    // Solid out to 0.375 of the radius, then falling to nothing at the rim. Smoothed below: at
    // 0.6875 of the radius `cover` is 0.5 and the alpha 127.
    const double cover = std::clamp(1.6 * (1 - out), 0.0, 1.0);
    return static_cast<Uint32>(255 * cover * cover * (3 - 2 * cover)) << 24 | 0xffffff;
  });
}

// The size on screen of something of `size` under `transform`, along its own two sides.
Size stretched(Size size, const Transform& transform) {
  // Each factor is the length one unit along that side gets, so turning alone changes nothing: a =
  // 0, b = 2, c = -2, d = 0 makes 10 x 20 into 20 x 40.
  return {static_cast<float>(size.width * std::hypot(transform.a, transform.b)),
          static_cast<float>(size.height * std::hypot(transform.c, transform.d))};
}

// The pixels of an upright rectangle around a screen point; nothing when, however it is turned, it
// would stay off the canvas.
std::optional<SDL_Rect> pixels_around(platform::Vec2 centre, Size size, const SDL_Surface& canvas) {
  // Scene points count up from the bottom, canvas rows down from the top.
  const double x = centre.x, y = canvas.h - double{centre.y};
  const double reach = std::hypot(size.width, size.height) / 2;
  // Phrased as a negation so that a coordinate that is not a number also ends here, before the
  // casts to int.
  if (!(x + reach > 0 && x - reach < canvas.w && y + reach > 0 && y - reach < canvas.h))
    return std::nullopt;
  const auto nearest = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  const int w = nearest(size.width), h = nearest(size.height);
  if (w < 1 || h < 1) return std::nullopt;
  // Placed by the rounded size: a width of 15.4 around x = 100 becomes 15 pixels from 93.
  return SDL_Rect{nearest(x - w / 2.0), nearest(y - h / 2.0), w, h};
}

Rgba tint_of(const DrawItem& item) {
  return {item.color.r, item.color.g, item.color.b, item.opacity};
}

void copy_tinted(SDL_Renderer& renderer, const Texture& texture, const SDL_Rect& to, Rgba tint,
                 const Transform& turn = {}) {
  // The texture is shared through the cache and keeps its last tint, so both parts are set before
  // each copy.
  SDL_Texture* handle = texture.handle.get();
  SDL_SetTextureColorMod(handle, tint[0], tint[1], tint[2]);
  SDL_SetTextureAlphaMod(handle, tint[3]);
  // SDL turns clockwise, the transform anticlockwise: a = 0, b = 1 gives -90. A left-right mirror,
  // a = -1 and d = 1, comes out as a half turn plus the vertical flip.
  const double clockwise = std::atan2(-turn.b, turn.a) * 180 / std::numbers::pi;
  const bool mirrored = turn.a * turn.d - turn.b * turn.c < 0;
  SDL_RenderCopyEx(&renderer, handle, nullptr, &to, clockwise, nullptr,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace

// Members are destroyed in reverse order of declaration: textures go before their renderer, and
// the renderer before the canvas it draws on.
Renderer::Renderer(Size size, platform::AssetCatalogue& assets)
    : assets_(assets),
      canvas_(new_canvas(size)),
      outgoing_(new_canvas(size)),
      renderer_(must_have(SDL_CreateSoftwareRenderer(canvas_.get()))),
      textures_(*renderer_),
      fonts_(assets) {}

void Renderer::draw(const platform::Frame& frame) {
  const bool in_transition = frame.transition != platform::TransitionKind::kNone;
  if (in_transition) {
    draw_scene(frame.outgoing);
    SDL_BlitSurface(canvas_.get(), nullptr, outgoing_.get(), nullptr);
  }
  draw_scene(frame.scene);
  if (in_transition) {
    // Without blending, the opacity of each patch would be ignored.
    SDL_SetSurfaceBlendMode(outgoing_.get(), SDL_BLENDMODE_BLEND);
    for (const Patch& patch :
         outgoing_patches(frame.transition, frame.progress, canvas_->w, canvas_->h)) {
      SDL_Rect from{patch.x, patch.y, patch.width, patch.height}, to = from;
      SDL_SetSurfaceAlphaMod(outgoing_.get(), patch.opacity);
      SDL_BlitSurface(outgoing_.get(), &from, canvas_.get(), &to);
    }
  }
  // Once a frame, not once a scene: a backdrop above the size limit in `Textures` goes at the
  // first call after a frame without it, so a call between the scenes would have both rebuilt
  // every frame.
  textures_.end_frame();
}

// A software renderer does not batch, so the canvas holds each picture as soon as it is copied.
void Renderer::draw_scene(std::span<const DrawItem> items) {
  // Only the unbroken run at the start counts. A large picture above a small item stays in the
  // rest, which keeps the drawing order.
  const auto rest =
      std::ranges::find_if_not(items, [this](auto& item) { return is_backdrop(item); });
  // Needed even when the run is empty: the backdrop is then plain black and wipes off the scene
  // before.
  draw_backdrop({items.begin(), rest});
  for (const DrawItem& item : std::span(rest, items.end())) draw_item(item);
}

bool Renderer::is_backdrop(const DrawItem& item) const {
  const auto* picture = std::get_if<platform::PictureContent>(&item.content);
  if (!picture) return false;
  const Size size = stretched(picture->asset->size, item.transform);
  // On a 1024 x 768 canvas, 1024 x 384 is just enough.
  return size.width * size.height >= static_cast<float>(canvas_->w * canvas_->h) / 2;
}

// The screen-filling pictures at the bottom of a scene are most of its cost and stand still, so
// they are scaled and blended once, and from then on copied as one.
void Renderer::draw_backdrop(std::span<const DrawItem> items) {
  // The key holds all that shapes the result. `%a` writes floats exactly, so the slightest
  // movement makes a new backdrop.
  std::string key = "backdrop";
  for (const DrawItem& item : items) {
    const Transform& t = item.transform;
    key += platform::format(" %s %a %a %a %a %a %a %d %d %d %d",
                            std::get<platform::PictureContent>(item.content).asset->name.c_str(),
                            t.a, t.b, t.c, t.d, t.tx, t.ty, item.color.r, item.color.g,
                            item.color.b, item.opacity);
  }
  // Built on the canvas itself, which is free because nothing of this scene is drawn yet.
  // `draw_item` calls `textures_.get` again inside this call; map entries stay in place when
  // others are added.
  const Texture& backdrop = textures_.get(key, [&] {
    SDL_FillRect(canvas_.get(), nullptr, 0);
    for (const DrawItem& item : items) draw_item(item);
    return must_have(SDL_DuplicateSurface(canvas_.get()));
  });
  SDL_RenderCopy(renderer_.get(), backdrop.handle.get(), nullptr, nullptr);
}

void Renderer::draw_item(const DrawItem& item) {
  std::visit([&](const auto& content) { draw_content(item, content); }, item.content);
}

void Renderer::draw_content(const DrawItem& item, const platform::PictureContent& picture) {
  const platform::PictureAsset& asset = *picture.asset;
  const Size size = stretched(asset.size, item.transform);
  // SDL scales the whole picture before it clips, however little of it shows.
  if (std::max(size.width, size.height) > 1.25f * kLongestSide) {
    assets_.warn(asset.name, "is too large to draw at this size", "nothing");
    return;
  }
  // The item's origin is the middle of its picture. Tested before the lookup, so a picture off the
  // canvas is not decoded.
  const auto to = pixels_around(item.transform.apply({}), size, *canvas_);
  if (!to) return;
  const Texture& texture = textures_.get("picture " + asset.name, [&] { return decode(asset); });
  copy_tinted(*renderer_, texture, *to, tint_of(item), item.transform);
}

// Never returns null: a picture that cannot be loaded becomes the placeholder.
Handle<SDL_Surface> Renderer::decode(const platform::PictureAsset& asset) {
  if (asset.path.empty()) return paint_placeholder();
  Handle<SDL_Surface> pixels;
  {
    const Hush hush;
    pixels.reset(IMG_Load(asset.path.c_str()));
  }
  if (!pixels) {
    assets_.warn(asset.path, "is a damaged picture", "a placeholder");
    return paint_placeholder();
  }
  // The one layout that SDL blends onto the canvas quickly.
  return must_have(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void Renderer::draw_content(const DrawItem& item, const platform::TextContent& text) {
  // Lettered at a whole multiple of its size and scaled down, so it stays sharp on a large screen.
  const Size scale = stretched({1, 1}, item.transform);
  // A scale of 1.5 letters at 2. The 0.01 keeps a rounding error such as 2.005 from going up to 3.
  const float zoom = std::clamp(std::ceil(std::max(scale.width, scale.height) - 0.01f), 1.0f, 8.0f);
  const std::string key = platform::format("text %g ", text.font_size * zoom) +
                          std::string(text.font_file) + " " + std::string(text.text);
  const Texture& texture = textures_.get(key, [&] { return fonts_.render(text, zoom); });
  // Back from lettered pixels to the size on screen: 200 pixels at zoom 2 and scale 1.5 become
  // 150.
  const Size size{static_cast<float>(texture.width) * scale.width / zoom,
                  static_cast<float>(texture.height) * scale.height / zoom};
  if (const auto to = pixels_around(item.transform.apply({}), size, *canvas_))
    copy_tinted(*renderer_, texture, *to, tint_of(item), item.transform);
}

const std::optional<ParticleDefinition>& Renderer::definition(std::string_view file) {
  // The empty entry stays when the file is missing or unusable, so each file is looked up, and
  // warned about, only once.
  const auto [entry, is_new] = definitions_.try_emplace(std::string(file));
  if (const auto path = is_new ? assets_.find(file, "no particles") : std::nullopt) {
    entry->second = read_particle_definition(*path);
    if (!entry->second) assets_.warn(*path, "is not a usable particle definition", "no particles");
  }
  return entry->second;
}

void Renderer::draw_content(const DrawItem& item, const platform::ParticlesContent& effect) {
  const auto& found = definition(effect.file);
  if (!found) return;
  // Dots stay round on any screen: one painted at each size needs neither turning nor scaling.
  const Size scale = stretched({1, 1}, item.transform);
  for (const Particle& particle : particles_at(*found, effect.age, effect.seed)) {
    const float side = particle.size * (scale.width + scale.height) / 2;
    const auto to = pixels_around(item.transform.apply(particle.position), {side, side}, *canvas_);
    if (!to) continue;
    // Keyed by whole pixels alone, so effects of any colour share a dot.
    const Texture& dot =
        textures_.get("dot " + std::to_string(to->w), [&] { return paint_dot(to->w); });
    // Another effect may have left the shared dot in the other mode.
    SDL_SetTextureBlendMode(dot.handle.get(),
                            found->additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    copy_tinted(*renderer_, dot, *to, particle.color);
  }
}

// Encoded in memory first: SDL_image does not notice when a file takes only part of what it writes.
bool Renderer::save_png(const std::string& file) {
  constexpr int kRoomForHeaders = 64 << 10;
  // Five bytes a pixel leave room for a picture that does not compress. At the largest canvas that
  // is 83,886,080 plus the headers, well within an int.
  std::vector<char> png(static_cast<std::size_t>(5 * canvas_->w * canvas_->h + kRoomForHeaders));
  const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
  const std::unique_ptr<SDL_RWops, decltype(close)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  // The stream stays open after saving, because its position below tells how many bytes to write.
  if (!stream || IMG_SavePNG_RW(canvas_.get(), stream.get(), /*freedst=*/0) != 0) return false;
  // Flushed before the result is read, so that a full disk shows up as false.
  return static_cast<bool>(
      std::ofstream(file, std::ios::binary).write(png.data(), SDL_RWtell(stream.get())).flush());
}

}  // namespace backends::sdl
