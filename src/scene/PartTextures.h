#pragma once

// PartTextures: the texture files of the parts folder that one scene has looked
// up, by name, with what each gave (a texture, or nothing when the element is to
// take its colour), so that the thousands of pieces of one build ask the file
// system once per name. What was recorded for an earlier scene's root is dropped.

#include <map>
#include <memory>
#include <string>

#include "platform/rm/Root.h"
#include "platform/rm/core/Texture.h"

class PartTextures {
public:
    // What `name` gave in the scene of `root`; nullptr when it was not looked up there.
    const std::shared_ptr<rm::Texture>* find(const std::shared_ptr<rm::Root>& root, const std::string& name) {
        if (root_.owner_before(root) || root.owner_before(root_) || root_.expired()) {
            root_ = root;
            byName_.clear();
            return nullptr;
        }
        const auto at = byName_.find(name);
        return at == byName_.end() ? nullptr : &at->second;
    }
    void record(const std::string& name, std::shared_ptr<rm::Texture> texture) { byName_[name] = std::move(texture); }

private:
    std::weak_ptr<rm::Root> root_;
    std::map<std::string, std::shared_ptr<rm::Texture>> byName_;
};
