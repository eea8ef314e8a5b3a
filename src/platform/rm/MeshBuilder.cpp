#include "platform/rm/MeshBuilder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <numbers>
#include <type_traits>

#include "platform/rm/core/Errors.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Matrix.h"
#include "platform/rm/core/PreparedMesh.h"

namespace rm {

namespace {

[[noreturn]] void raiseNoSuch(const char* what, long index) {
    throw vb::RuntimeError(err::InvalidArgument,
                           std::string("the mesh builder has no ") + what + " " + std::to_string(index));
}

// Asked for every corner added: the test stays inline, the error out of the way.
inline void checkIndex(long index, std::size_t count, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) [[unlikely]]
        raiseNoSuch(what, index);
}

// Room for `extra` more items. Grows at least twofold, so that a group mesh
// that many small pieces are appended to is copied a bounded number of times,
// and starts with room for a small piece, so that the many small meshes of a
// build do not grow each list from a single item. A large list grows
// eightfold: room not yet written costs no memory, while each move of a large
// list costs its copy and fresh pages for all of it.
template <class T>
void reserveMore(std::vector<T>& items, std::size_t extra) {
    // A small piece: a box of two-sided faces, twelve faces of four corners.
    constexpr std::size_t smallPiece = std::is_same_v<T, Corner> ? 64 : 16;
    constexpr std::size_t largeBytes = std::size_t{1} << 20;
    const std::size_t needed = items.size() + extra;
    if (needed <= items.capacity()) return;
    const std::size_t growth = items.capacity() * sizeof(T) >= largeBytes ? 8 : 2;
    items.reserve(std::max({needed, growth * items.capacity(), smallPiece}));
}

template <class T>
void pushBack(std::vector<T>& items, T item) {
    reserveMore(items, 1);
    items.push_back(std::move(item));
}

// Appends src to dst (src must not be dst), each vertex and normal moved by
// the transforms when given.
void appendData(MeshData& dst, const MeshData& src, const Matrix* points, const Matrix* normals) {
    const auto vertexBase = static_cast<std::uint32_t>(dst.vertices.size());
    const auto normalBase = static_cast<std::uint32_t>(dst.normals.size());
    const auto cornerBase = static_cast<std::uint32_t>(dst.corners.size());
    reserveMore(dst.vertices, src.vertices.size());
    reserveMore(dst.textureCoordinates, src.textureCoordinates.size());
    reserveMore(dst.normals, src.normals.size());
    reserveMore(dst.corners, src.corners.size());
    reserveMore(dst.faces, src.faces.size());
    if (points)
        for (const Vector& v : src.vertices) dst.vertices.push_back(points->transformPoint(v));
    else
        dst.vertices.insert(dst.vertices.end(), src.vertices.begin(), src.vertices.end());
    dst.textureCoordinates.insert(dst.textureCoordinates.end(), src.textureCoordinates.begin(),
                                  src.textureCoordinates.end());
    if (normals)
        for (const Vector& n : src.normals) dst.normals.push_back(normalized(normals->transformDirection(n)));
    else
        dst.normals.insert(dst.normals.end(), src.normals.begin(), src.normals.end());
    dst.corners.resize(cornerBase + src.corners.size());
    Corner* out = dst.corners.data() + cornerBase;
    for (const Corner& c : src.corners) *out++ = {c.vertex + vertexBase, c.normal + normalBase};
    const std::size_t faceBase = dst.faces.size();
    dst.faces.insert(dst.faces.end(), src.faces.begin(), src.faces.end());
    for (std::size_t f = faceBase; f < dst.faces.size(); ++f) dst.faces[f].firstCorner += cornerBase;
}

Matrix normalMatrix(const Matrix& m) {
    // Inverse transpose of the 3x3 part.
    const Matrix inv = m.inverse();
    Matrix n;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) n.at(r, c) = inv.at(c, r);
    return n;
}

void addFrameContents(MeshData& dst, const Frame& frame, const Matrix& toTarget) {
    const Matrix normals = normalMatrix(toTarget);
    for (const auto& visual : frame.visuals())
        if (visual) appendData(dst, visual->data(), &toTarget, &normals);
    for (const auto& child : frame.children())
        if (child) addFrameContents(dst, *child, child->localTransform() * toTarget);
}

}  // namespace

std::shared_ptr<MeshBuilder> MeshBuilder::create() { return std::make_shared<MeshBuilder>(); }

MeshBuilder::MeshBuilder() = default;
MeshBuilder::~MeshBuilder() = default;

int MeshBuilder::addVertex(float x, float y, float z) {
    pushBack(data_.vertices, {x, y, z});
    pushBack(data_.textureCoordinates, {});
    geometryChanged();
    return static_cast<int>(data_.vertices.size() - 1);
}

Vector MeshBuilder::vertex(long index) const {
    checkIndex(index, data_.vertices.size(), "vertex");
    return data_.vertices[static_cast<std::size_t>(index)];
}

void MeshBuilder::setVertex(long index, float x, float y, float z) {
    checkIndex(index, data_.vertices.size(), "vertex");
    data_.vertices[static_cast<std::size_t>(index)] = {x, y, z};
    geometryChanged();
}

int MeshBuilder::addNormal(float x, float y, float z) {
    pushBack(data_.normals, {x, y, z});
    return static_cast<int>(data_.normals.size() - 1);
}

Vector MeshBuilder::normal(long index) const {
    checkIndex(index, data_.normals.size(), "normal");
    return data_.normals[static_cast<std::size_t>(index)];
}

void MeshBuilder::setNormal(long index, float x, float y, float z) {
    checkIndex(index, data_.normals.size(), "normal");
    data_.normals[static_cast<std::size_t>(index)] = {x, y, z};
}

void MeshBuilder::setTextureCoordinates(long vertex, float u, float v) {
    checkIndex(vertex, data_.vertices.size(), "vertex");
    data_.textureCoordinates[static_cast<std::size_t>(vertex)] = {u, v};
}

TextureCoordinates MeshBuilder::textureCoordinates(long vertex) const {
    checkIndex(vertex, data_.vertices.size(), "vertex");
    return data_.textureCoordinates[static_cast<std::size_t>(vertex)];
}

Face MeshBuilder::createFace() { return Face(shared_from_this(), static_cast<std::size_t>(addEmptyFace(0))); }

int MeshBuilder::addEmptyFace(std::size_t corners) {
    FaceRecord f;
    f.firstCorner = static_cast<std::uint32_t>(data_.corners.size());
    pushBack(data_.faces, std::move(f));
    reserveMore(data_.corners, corners);
    geometryChanged();
    return static_cast<int>(data_.faces.size() - 1);
}

void MeshBuilder::addCorner(long face, long vertex, long normal) {
    checkIndex(face, data_.faces.size(), "face");
    checkIndex(vertex, data_.vertices.size(), "vertex");
    checkIndex(normal, data_.normals.size(), "normal");
    appendCorner(static_cast<std::size_t>(face),
                 Corner{static_cast<std::uint32_t>(vertex), static_cast<std::uint32_t>(normal)});
}

Face MeshBuilder::face(long index) {
    checkIndex(index, data_.faces.size(), "face");
    return Face(shared_from_this(), static_cast<std::size_t>(index));
}

FaceRecord& MeshBuilder::faceRecord(std::size_t index) {
    checkIndex(static_cast<long>(index), data_.faces.size(), "face");
    return data_.faces[index];
}

const FaceRecord& MeshBuilder::faceRecord(std::size_t index) const {
    checkIndex(static_cast<long>(index), data_.faces.size(), "face");
    return data_.faces[index];
}

void MeshBuilder::appendCorner(std::size_t faceIndex, Corner corner) {
    FaceRecord& f = data_.faces[faceIndex];
    if (f.firstCorner + f.cornerCount != data_.corners.size()) {
        // Not the last run of corners: move this face's corners to the end first.
        const auto newFirst = static_cast<std::uint32_t>(data_.corners.size());
        reserveMore(data_.corners, f.cornerCount + 1);
        for (std::uint32_t i = 0; i < f.cornerCount; ++i) data_.corners.push_back(data_.corners[f.firstCorner + i]);
        f.firstCorner = newFirst;
    }
    pushBack(data_.corners, corner);
    ++f.cornerCount;
    geometryChanged();
}

void MeshBuilder::addFace(const Face& face) {
    if (!face) throw vb::RuntimeError(err::InvalidArgument, "no face to add");
    const MeshBuilder& src = *face.meshBuilder();
    const FaceRecord srcFace = src.faceRecord(face.index());
    std::vector<Corner> corners(src.data_.corners.begin() + srcFace.firstCorner,
                                src.data_.corners.begin() + srcFace.firstCorner + srcFace.cornerCount);
    std::vector<Vector> positions, normals;
    std::vector<TextureCoordinates> uvs;
    for (const Corner& c : corners) {
        positions.push_back(src.data_.vertices[c.vertex]);
        uvs.push_back(src.data_.textureCoordinates[c.vertex]);
        normals.push_back(src.data_.normals[c.normal]);
    }
    FaceRecord f = srcFace;
    f.firstCorner = static_cast<std::uint32_t>(data_.corners.size());
    f.cornerCount = 0;
    data_.faces.push_back(f);
    const std::size_t fi = data_.faces.size() - 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int v = addVertex(positions[i]);
        data_.textureCoordinates[static_cast<std::size_t>(v)] = uvs[i];
        const int n = addNormal(normals[i].x, normals[i].y, normals[i].z);
        appendCorner(fi, Corner{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(n)});
    }
    geometryChanged();
}

void MeshBuilder::setColor(PackedColor color) {
    const ColorRGBA c = unpackColor(color);
    for (FaceRecord& f : data_.faces) f.color = c;
}

void MeshBuilder::setColorRGB(float red, float green, float blue) { setColor(packColorRGB(red, green, blue)); }

void MeshBuilder::setTexture(std::shared_ptr<Texture> texture) {
    for (FaceRecord& f : data_.faces) f.texture = texture;
}

void MeshBuilder::setMaterial(std::shared_ptr<Material> material) {
    for (FaceRecord& f : data_.faces) f.material = material;
}

void MeshBuilder::translate(float dx, float dy, float dz) {
    for (Vector& v : data_.vertices) v += Vector{dx, dy, dz};
    geometryChanged();
}

void MeshBuilder::addMeshBuilder(const MeshBuilder& source, std::uint32_t /*flags*/) {
    if (&source == this) {
        const MeshData copy = data_;
        appendData(data_, copy, nullptr, nullptr);
    } else {
        appendData(data_, source.data_, nullptr, nullptr);
    }
    geometryChanged();
}

void MeshBuilder::takeMeshBuilder(MeshBuilder& source) {
    if (&source == this) {
        addMeshBuilder(source);
        return;
    }
    if (data_.vertices.empty() && data_.normals.empty() && data_.faces.empty())
        data_ = std::move(source.data_);
    else
        appendData(data_, source.data_, nullptr, nullptr);
    source.empty();
    geometryChanged();
}

void MeshBuilder::addFrame(const Frame& frame) {
    MeshData added;
    addFrameContents(added, frame, Matrix::identity());
    appendData(data_, added, nullptr, nullptr);
    geometryChanged();
}

std::shared_ptr<MeshBuilder> MeshBuilder::clone() const {
    auto copy = std::make_shared<MeshBuilder>();
    copy->data_ = data_;
    copy->setName(name());
    copy->setAppData(appData());
    return copy;
}

void MeshBuilder::empty() {
    data_ = MeshData{};
    geometryChanged();
}

namespace {

// What a corner's new normal sums: the geometric normals of the faces that
// share its vertex and pass the test.
using CornerSums = std::vector<Vector>;

// Faces whose corners at one vertex refer to the same normal are one smooth
// surface there; a face with a normal of its own stays flat.
CornerSums sumsBySharedNormal(const MeshData& data, const std::vector<Vector>& faceNormals) {
    // Every corner under its (vertex, old normal) pair; sorted, the corners of
    // one pair lie together, their faces in ascending order.
    struct Use {
        std::uint64_t key;
        std::uint32_t face;
        std::uint32_t corner;
        auto operator<=>(const Use&) const = default;
    };
    std::vector<Use> uses;
    uses.reserve(data.corners.size());
    for (std::uint32_t fi = 0; fi < data.faces.size(); ++fi) {
        const FaceRecord& f = data.faces[fi];
        for (std::uint32_t c = f.firstCorner; c < f.firstCorner + f.cornerCount; ++c)
            uses.push_back({(std::uint64_t{data.corners[c].vertex} << 32) | data.corners[c].normal, fi, c});
    }
    std::sort(uses.begin(), uses.end());
    CornerSums out(data.corners.size());
    for (std::size_t first = 0; first < uses.size();) {
        std::size_t end = first;
        Vector sum{};
        // Each face once per pair, even when it visits the vertex twice.
        for (; end < uses.size() && uses[end].key == uses[first].key; ++end)
            if (end == first || uses[end].face != uses[end - 1].face) sum += faceNormals[uses[end].face];
        for (; first < end; ++first) out[uses[first].corner] = sum;
    }
    return out;
}

// True where no two faces share a normal (flat faces, each with a normal of
// its own): then every corner sums its own face alone.
bool normalsAreOwnedByOneFace(const MeshData& data) {
    constexpr std::uint32_t unused = UINT32_MAX;
    std::vector<std::uint32_t> faceOfNormal(data.normals.size(), unused);
    for (std::uint32_t fi = 0; fi < data.faces.size(); ++fi) {
        const FaceRecord& f = data.faces[fi];
        for (std::uint32_t c = f.firstCorner; c < f.firstCorner + f.cornerCount; ++c) {
            const std::uint32_t n = data.corners[c].normal;
            if (n >= faceOfNormal.size() || (faceOfNormal[n] != unused && faceOfNormal[n] != fi)) return false;
            faceOfNormal[n] = fi;
        }
    }
    return true;
}

// Faces that share a vertex are one smooth surface there when their normals
// lie within the crease angle.
CornerSums sumsWithinCrease(const MeshData& data, const std::vector<Vector>& faceNormals, float creaseAngle) {
    const std::size_t vertexCount = data.vertices.size();
    // Faces around each vertex, in ascending order (a face counted once even
    // when it visits a vertex twice): counted, then placed face by face.
    std::vector<std::uint32_t> start(vertexCount + 1, 0);
    for (const FaceRecord& f : data.faces)
        for (std::uint32_t c = f.firstCorner; c < f.firstCorner + f.cornerCount; ++c)
            ++start[data.corners[c].vertex + 1];
    for (std::size_t v = 0; v < vertexCount; ++v) start[v + 1] += start[v];
    std::vector<std::uint32_t> end(start.begin(), start.end() - 1);
    std::vector<std::uint32_t> around(data.corners.size());
    for (std::uint32_t fi = 0; fi < data.faces.size(); ++fi) {
        const FaceRecord& f = data.faces[fi];
        for (std::uint32_t k = 0; k < f.cornerCount; ++k) {
            const std::uint32_t v = data.corners[f.firstCorner + k].vertex;
            if (end[v] == start[v] || around[end[v] - 1] != fi) around[end[v]++] = fi;
        }
    }

    const double crease = std::clamp(static_cast<double>(creaseAngle), 0.0, std::numbers::pi);
    const double limit = std::cos(crease) - 1e-5;  // the cosine of the angle must be at least this
    CornerSums out(data.corners.size());
    for (std::uint32_t fi = 0; fi < data.faces.size(); ++fi) {
        const FaceRecord& f = data.faces[fi];
        const Vector own = faceNormals[fi];
        for (std::uint32_t k = 0; k < f.cornerCount; ++k) {
            const std::uint32_t c = f.firstCorner + k;
            const std::uint32_t v = data.corners[c].vertex;
            for (std::uint32_t i = start[v]; i < end[v]; ++i) {
                const Vector other = faceNormals[around[i]];
                if (around[i] == fi || dot(own, other) >= limit) out[c] += other;
            }
        }
    }
    return out;
}

// The geometric unit normal of each face, as the rasterizer makes it, without
// triangulating the faces.
std::vector<Vector> faceNormalsOf(const MeshData& data) {
    std::vector<Vector> normals;
    normals.reserve(data.faces.size());
    for (const FaceRecord& f : data.faces) normals.push_back(normalized(faceNormal(data, f)));
    return normals;
}

// The new normal of a corner from what it sums and its face's own normal.
Vector cornerNormal(Vector sum, Vector own) {
    if (own == Vector{}) sum = {};
    const float len = length(sum);
    // Nearly cancelling neighbours: keep the face's own.
    return len < 1e-6f ? own : sum * (1.0f / len);
}

// The generated normals, each value stored once: corners with equal normals
// share one entry, wherever they are in the mesh.
class NormalTable {
public:
    explicit NormalTable(std::size_t mostNormals) {
        std::size_t size = 16;
        while (size < 2 * mostNormals) size *= 2;
        slots_.assign(size, -1);
        normals_.reserve(std::min<std::size_t>(mostNormals, 64));
    }

    std::uint32_t indexOf(Vector n) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash(n) & mask;; slot = (slot + 1) & mask) {
            const std::int32_t index = slots_[slot];
            if (index < 0) {
                slots_[slot] = static_cast<std::int32_t>(normals_.size());
                normals_.push_back(n);
                return static_cast<std::uint32_t>(normals_.size() - 1);
            }
            if (normals_[static_cast<std::size_t>(index)] == n) return static_cast<std::uint32_t>(index);
        }
    }

    std::vector<Vector> take() { return std::move(normals_); }

private:
    // Equal values hash alike: adding zero makes a -0 the +0 it equals.
    static std::size_t hash(Vector n) {
        const auto bits = [](float f) { return std::uint64_t{std::bit_cast<std::uint32_t>(f + 0.0f)}; };
        const std::uint64_t h = (bits(n.x) * 0x9E3779B97F4A7C15ull) ^ (bits(n.y) * 0xC2B2AE3D27D4EB4Full) ^
                                (bits(n.z) * 0x165667B19E3779F9ull);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    std::vector<std::int32_t> slots_;
    std::vector<Vector> normals_;
};

}  // namespace

void MeshBuilder::generateNormals(float creaseAngle, std::uint32_t flags) {
    const std::vector<Vector> faceNormals = prepared_ ? prepared_->faceNormals : faceNormalsOf(data_);
    NormalTable table(data_.corners.size());
    if (!(flags & generate_normals::UseCreaseAngle) && normalsAreOwnedByOneFace(data_)) {
        // Every corner of a face sums that face alone, onto zero as in the
        // general case (which makes a -0 a +0): one normal for the whole face.
        for (std::uint32_t fi = 0; fi < data_.faces.size(); ++fi) {
            const FaceRecord& f = data_.faces[fi];
            const Vector own = faceNormals[fi];
            const std::uint32_t index = table.indexOf(cornerNormal(Vector{} + own, own));
            for (std::uint32_t c = f.firstCorner; c < f.firstCorner + f.cornerCount; ++c)
                data_.corners[c].normal = index;
        }
    } else {
        const CornerSums sums = (flags & generate_normals::UseCreaseAngle)
                                    ? sumsWithinCrease(data_, faceNormals, creaseAngle)
                                    : sumsBySharedNormal(data_, faceNormals);
        for (std::uint32_t fi = 0; fi < data_.faces.size(); ++fi) {
            const FaceRecord& f = data_.faces[fi];
            for (std::uint32_t c = f.firstCorner; c < f.firstCorner + f.cornerCount; ++c)
                data_.corners[c].normal = table.indexOf(cornerNormal(sums[c], faceNormals[fi]));
        }
    }
    data_.normals = table.take();
}

const PreparedMesh& MeshBuilder::prepared() const {
    if (!prepared_) prepared_ = std::make_shared<const PreparedMesh>(prepareMesh(data_));
    return *prepared_;
}

}  // namespace rm
