/*
 * Runs plans from file to finished model for the tests. A suite writes its sample data and
 * textures once; each test then resets the shared state, points it at that folder and makes a new
 * ModelBuild. The plan travels through the shared state: PlanNo names it, PlanLoad loads it and
 * aaa builds from the result. Load errors are only collected, so a test has to check loadErrors
 * itself.
 */
#include "ModelTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "AppFolder.h"
#include "model/ModelAssembly.h"
#include "platform/rm/Frame.h"
#include "scene/Dx7D3drmSupport.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace modeltest {

std::string ModelTest::programFolder;

void RecordingProgress::setPhaseText(const std::string& text) {
    calls.push_back("phase " + text);
    phases.push_back(text);
}

// Stream formatting drops trailing zeros, so 100.0f is recorded as "max 100", where std::to_string
// would give "100.000000".
std::string RecordingProgress::number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void ModelTest::SetUpTestSuite() {
    if (!programFolder.empty()) return;
    // The process id keeps test programs running side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("mrn3d-model-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    appdir::writeSampleData(folder);
    appdir::writeTextures(folder);
    programFolder = folder.string();
}

void ModelTest::TearDownTestSuite() {
    // With an error code passed in, a failed removal doesn't throw.
    std::error_code ignored;
    std::filesystem::remove_all(programFolder, ignored);
    programFolder.clear();
}

void ModelTest::SetUp() {
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, programFolder);
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    setDefaultDataFolder(s);
    loadErrors.clear();
    reloadErrors.clear();
    build = std::make_unique<ModelBuild>(window, window, progress, [this](std::int32_t number) {
        reloadErrors.push_back(number);
        return vb::answer::Leave;
    });
}

void ModelTest::TearDown() {
    build.reset();
    resetShared();
}

// The build goes ahead even after load errors, and loadErrors keeps growing over several builds
// until SetUp clears it.
void ModelTest::loadAndBuild() {
    PlanLoad([this](std::int32_t number) {
        loadErrors.push_back(number);
        return 0;
    });
    shared().Kai = 1;
    shared().ElmNo = 0;
    aaa(*build);
}

void ModelTest::buildSample(const std::string& planNo) {
    shared().PlanNo = planNo;
    loadAndBuild();
}

void ModelTest::buildPlan(const fixtures::Plan& plan) {
    const std::string planNo = "TEST01";
    fixtures::writePlan(shared().DataPath(1), planNo, plan);
    shared().PlanNo = planNo;
    loadAndBuild();
}

// BildFrame must be set, as it is dereferenced unchecked; an index past the last visual throws
// std::out_of_range.
const rm::MeshBuilder& ModelTest::visual(int i) const {
    return *build->BildFrame->visuals().at(static_cast<std::size_t>(i));
}

rm::Image ModelTest::render() {
    build->DxSup().Render(0);
    return window.picture;
}

const appdir::SamplePlan& sampleNamed(const std::string& planNo) {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<appdir::SamplePlan> samples = appdir::samplePlans();
    const auto at =
        std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s.entry.planNo == planNo; });
    if (at == samples.end()) throw std::invalid_argument("no sample plan " + planNo);
    return *at;
}

fixtures::Plan boxHouse() {
    using fixtures::Int16;
    fixtures::Plan plan;
    plan.storeys.resize(1);
    fixtures::Storey& s = plan.storeys[0];
    // Two modules by two, one room.
    s.rooms.push_back({0, 0, 1920, 1920, 1});
    // The side at y = 1920 is split at x = 960, giving the window and the door one module each.
    s.walls = {
        {0, 0, 1920, 0, 1},
        {1920, 0, 1920, 1920, 1},
        {0, 1920, 960, 1920, 4, 11, 1100, 2000},    // window, head 2000 mm
        {960, 1920, 1920, 1920, 2, 0, 2000, 2000},  // sliding door to the floor
        {0, 0, 0, 1920, 1},
    };
    return plan;
}

std::vector<std::array<long, 3>> sortedCorners(const rm::MeshBuilder& mesh) {
    std::vector<std::array<long, 3>> corners;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const rm::Vector v = mesh.vertex(i);
        // Duplicates stay in, so two meshes match only with equal corner counts; 9.6 becomes 9600.
        corners.push_back({std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000)});
    }
    std::sort(corners.begin(), corners.end());
    return corners;
}

std::set<long> heightsOf(const rm::MeshBuilder& mesh) {
    std::set<long> heights;
    for (int i = 0; i < mesh.vertexCount(); ++i) heights.insert(std::lround(mesh.vertex(i).y * 1000));
    return heights;
}

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    // An empty value counts as unset; text that doesn't start with a number gives 0, and "12abc"
    // gives 12.
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

}  // namespace modeltest
