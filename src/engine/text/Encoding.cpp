#include "engine/text/Encoding.h"

#include <iconv.h>

#include <cstdint>

namespace engine {

std::optional<std::string> Transcode(std::string_view text, const std::string& from, const std::string& to) {
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return {};

    std::string input(text);
    // No encoding takes more than four bytes for a character, and four for its mark.
    std::string output(input.size() * 4 + 4, '\0');
    char *in = input.data(), *out = output.data();
    std::size_t inLeft = input.size(), outLeft = output.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (inLeft > 0) return {};
    output.resize(output.size() - outLeft);
    return output;
}

} // namespace engine
