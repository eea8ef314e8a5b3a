/*
 * Finds texture files by name and decodes each one once into a shared Texture. load turns the name
 * into a path with resolve, the path into a key with fileKey, and decodes when decoded_ has no
 * entry for that key. Names may be written the Windows way: backslashes become slashes, and letter
 * case is ignored where the exact name does not exist. Failures are raised as err::FileNotFound
 * while searching and err::LoadFailed while reading or decoding.
 */
#include "platform/rm/TextureLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>

#include "platform/rm/core/Errors.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace rm {

namespace fs = std::filesystem;

namespace {

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// A lone "/" stays, since it names the root folder.
std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool isFile(const fs::path& p) {
    // With an error code the test gives false for a path that cannot be examined, instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold for letters
               // outside ASCII.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The file under base whose path matches relative with the letter case ignored
// (names written on Windows); empty when there is none.
fs::path findIgnoringCase(const fs::path& base, const fs::path& relative) {
    fs::path at = base;
    for (const fs::path& part : relative) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        std::error_code ec;
        // A part that exists as written wins over one that differs in case. The walk does not go
        // back: once a part is matched, the rest is looked for in that folder alone.
        if (fs::exists(at / part, ec)) {
            at /= part;
            continue;
        }
        fs::path found;
        // An empty base stands for the working directory, which has to be listed as ".". A folder
        // that cannot be listed ends the loop with nothing found.
        for (fs::directory_iterator it(at.empty() ? fs::path(".") : at, ec), end; !ec && it != end; it.increment(ec)) {
            if (sameIgnoringCase(it->path().filename().string(), name)) {
                found = it->path();
                break;
            }
        }
        if (found.empty()) return {};
        at = found;
    }
    // A folder that matches the whole name does not count.
    return isFile(at) ? at : fs::path();
}

fs::path findIn(const fs::path& base, const fs::path& relative) {
    const fs::path direct = base.empty() ? relative : base / relative;
    // Tried first because it needs one call, where ignoring the case may list whole folders.
    if (isFile(direct)) return direct;
    return findIgnoringCase(base, relative);
}

// What a file is decoded under: its device and inode, so that every name of
// one file shares one picture, found with one call instead of a walk through
// each folder of its path; the canonical path when the file cannot be asked.
std::string fileKey(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    std::error_code ec;
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec) key = fs::absolute(path, ec);
    return key.string();
}

}  // namespace

// Folders are compared after the slashes are evened out, so "maps\" and "maps/" are one entry,
// while "Maps" and "maps" stay two. The order of adding is the order of searching.
void TextureLibrary::addSearchPath(const std::string& folder) {
    const std::string f = withoutTrailingSlash(slashes(folder));
    if (f.empty()) return;
    if (std::find(folders_.begin(), folders_.end(), f) == folders_.end()) folders_.push_back(f);
}

void TextureLibrary::setSearchPath(const std::string& folders) {
    folders_.clear();
    std::size_t start = 0;
    while (start <= folders.size()) {
        // find gives npos after the last separator, which min cuts to the length. For "a;b" the
        // pieces start at 0 and 2, then start becomes 4 and the loop ends. Empty pieces are
        // dropped by addSearchPath.
        const std::size_t end = std::min(folders.find(';', start), folders.size());
        addSearchPath(folders.substr(start, end - start));
        start = end + 1;
    }
}

std::string TextureLibrary::searchPath() const {
    std::string out;
    for (const std::string& f : folders_) {
        if (!out.empty()) out += ';';
        out += f;
    }
    return out;
}

std::string TextureLibrary::resolve(const std::string& name) const {
    const fs::path wanted(slashes(name));
    if (name.empty()) throw vb::RuntimeError(err::FileNotFound, "texture file name is empty");
    if (wanted.is_absolute()) {
        if (isFile(wanted)) return wanted.string();
        const fs::path found = findIgnoringCase(wanted.root_path(), wanted.relative_path());
        if (!found.empty()) return found.string();
    } else {
        // The working directory comes before the search folders. Each place is tried both exactly
        // and ignoring case before the next, so a match differing in case in an earlier folder
        // beats an exact one in a later folder.
        fs::path found = findIn({}, wanted);
        for (std::size_t i = 0; found.empty() && i < folders_.size(); ++i) found = findIn(folders_[i], wanted);
        if (!found.empty()) return found.string();
    }
    throw vb::RuntimeError(err::FileNotFound, "texture file not found: " + name);
}

std::shared_ptr<Texture> TextureLibrary::load(const std::string& name) {
    const std::string path = resolve(name);
    const std::string keyText = fileKey(path);
    if (auto it = decoded_.find(keyText); it != decoded_.end()) return it->second;
    std::shared_ptr<Texture> texture = decodeFile(path);
    // Reached only after a successful decode, so a file that failed is tried again at the next
    // load. The entry shares ownership, so the texture lives on when its users let go.
    decoded_.emplace(keyText, texture);
    return texture;
}

std::shared_ptr<Texture> TextureLibrary::decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vb::RuntimeError(err::LoadFailed, "texture file cannot be read: " + path);
    // One read of the whole file: every build loads its textures afresh.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, which must not become the size of the buffer.
    if (!in || size < 0) throw vb::RuntimeError(err::LoadFailed, "texture file cannot be read: " + path);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) throw vb::RuntimeError(err::LoadFailed, "texture file cannot be read: " + path);
    // An empty or one-byte file is caught by the size test before its bytes are looked at.
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        throw vb::RuntimeError(err::LoadFailed, "texture file is not a bitmap: " + path);
    int width = 0, height = 0, channels = 0;
    // The last argument asks for 3 channels whatever the file holds, which the step of 3 bytes per
    // texel below relies on.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                                  &channels, 3);
    if (pixels == nullptr || width <= 0 || height <= 0) {
        if (pixels != nullptr) stbi_image_free(pixels);
        throw vb::RuntimeError(err::LoadFailed, "texture file cannot be decoded: " + path);
    }
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < texels.size(); ++i) {
        const unsigned char* p = pixels + 3 * i;
        // The bytes come as red, green, blue: 0x12, 0x34, 0x56 become 0xFF123456, with the top
        // byte set to full.
        texels[i] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2]);
    }
    stbi_image_free(pixels);
    return std::make_shared<Texture>(width, height, std::move(texels), path);
}

}  // namespace rm
