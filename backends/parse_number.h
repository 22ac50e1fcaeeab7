#pragma once
// Numbers in options, scripts and particle definitions, read the same in every locale.

#include <charconv>
#include <string_view>

namespace backends {

// False unless all of `text` is one number that fits in `value`.
bool parse_number(std::string_view text, auto& value, auto... base) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  return error == std::errc() && stop == end;
}

}  // namespace backends
