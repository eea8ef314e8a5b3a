#include "platform/vb/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace vb {

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Converts with iconv; an input sequence that cannot be converted is replaced
// by "?" and skipped (one byte, or `skipOnBad` bytes when it decodes but has no target).
std::string convert(const char* to, const char* from, const std::string& in, std::size_t badSkip) {
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv_open ") + from);
    std::unique_ptr<void, IconvCloser> cd(raw);

    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t rc = iconv(raw, &src, &srcLeft, &dst, &dstLeft);
        const int e = errno;  // append may allocate, and so touch errno
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1)) continue;
        if (e == E2BIG) continue;
        // EILSEQ or EINVAL (a lead byte cut off at the end of the field).
        out.push_back('?');
        const std::size_t skip = std::min(srcLeft, badSkip);
        src += skip;
        srcLeft -= skip;
        iconv(raw, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

std::size_t utf8Length(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string decodeCp932Field(const std::uint8_t* bytes, std::size_t width) {
    std::string text = convert("UTF-8", "CP932", std::string(reinterpret_cast<const char*>(bytes), width), 1);
    for (std::size_t n = utf8Length(text); n < width; ++n) text.push_back(' ');
    return text;
}

std::string encodeCp932(const std::string& utf8) {
    std::string result;
    // Convert character by character so that one unmappable character costs one "?".
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = std::min(utf8SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        result += convert("CP932", "UTF-8", utf8.substr(i, n), n);
        i += n;
    }
    return result;
}

}  // namespace vb
