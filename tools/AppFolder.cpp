/*
 * Writes the sample plans with their index, and the texture bitmaps, into a program folder. The
 * two functions are independent, and both create the folders they need.
 */
#include "AppFolder.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "SamplePlans.h"
#include "TextureCatalogue.h"
#include "shell/TextureNames.h"

namespace appdir {

namespace fs = std::filesystem;

void writeSampleData(const fs::path& programFolder) {
    const fs::path data = programFolder / "DATA";
    fs::create_directories(data);
    std::vector<std::optional<fixtures::LibraryEntry>> slots;
    for (const SamplePlan& sample : samplePlans()) {
        fixtures::writePlan(data.string(), sample.entry.planNo, sample.plan);
        // The index receives its entries in the order of samplePlans().
        slots.emplace_back(sample.entry);
    }
    fixtures::writeLibraryIndex(data.string(), slots);
}

void writeTextures(const fs::path& programFolder) {
    const fs::path parts = programFolder / PartsFolder;
    std::set<std::string> written;
    for (int slot = 0; slot < TextureSlotCount; ++slot) {
        // An empty name marks a slot without a texture. insert() reports false for a name already
        // seen.
        const std::string name = textureRelativeName(slot);
        // Several slots share one file; it is drawn once.
        if (name.empty() || !written.insert(name).second) continue;
        // Drops the name's first character; a separator left there would make the path operator
        // discard the parts folder.
        const fs::path file = parts / name.substr(1);
        fs::create_directories(file.parent_path());
        writeBmp(file.string(), drawTexture(name));
    }
}

}  // namespace appdir
