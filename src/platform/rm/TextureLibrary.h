#pragma once

// TextureLibrary: the root's texture files: its search path and the decoded pictures.
//   addSearchPath     appends a folder; a folder already on the path is not added again
//   setSearchPath     replaces the path with a ';'-separated list of folders
//   searchPath        the folders joined with ';'; searchFolders the list
//   resolve           the file a name stands for: the name as given (absolute, or
//                     from the current folder), then each folder in order;
//                     err::FileNotFound when none exists
//   load              the texture of a file, decoded once (BMP through stb_image)
//                     and shared by every later load of the same file;
//                     err::LoadFailed when the file cannot be read or decoded
//   decodeFile        decodes one file without the cache
// Names and folders may use '\' or '/' as separators.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rm/core/Texture.h"

namespace rm {

class TextureLibrary {
public:
    void addSearchPath(const std::string& folder);
    void setSearchPath(const std::string& folders);
    std::string searchPath() const;
    const std::vector<std::string>& searchFolders() const { return folders_; }

    std::string resolve(const std::string& name) const;
    std::shared_ptr<Texture> load(const std::string& name);

    static std::shared_ptr<Texture> decodeFile(const std::string& path);

private:
    std::vector<std::string> folders_;
    std::map<std::string, std::shared_ptr<Texture>> decoded_;
};

}  // namespace rm
