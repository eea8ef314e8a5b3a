#pragma once

// Vector: the small value types of the 3D layer.
//   Vector               three single-precision numbers: a point or a direction
//   Vector4              a homogeneous screen point (x, y, z, w) of the viewport transforms
//   TextureCoordinates   u, v of one vertex (v = 0 is the top row of the picture)
//   dot, cross, length, normalized
//
// The world is left-handed: x to the right, y up, z into the screen. cross()
// is the usual formula; a face whose corners run clockwise as the viewer sees
// them has cross(v1 - v0, v2 - v0) pointing at the viewer.

#include <cmath>

namespace rm {

struct Vector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector operator-(Vector a) { return {-a.x, -a.y, -a.z}; }
    friend Vector operator*(Vector a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector operator*(float s, Vector a) { return a * s; }
    Vector& operator+=(Vector b) { x += b.x; y += b.y; z += b.z; return *this; }
    Vector& operator-=(Vector b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    friend bool operator==(Vector a, Vector b) = default;
};

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    friend bool operator==(Vector4 a, Vector4 b) = default;
};

struct TextureCoordinates {
    float u = 0.0f;
    float v = 0.0f;
    friend bool operator==(TextureCoordinates a, TextureCoordinates b) = default;
};

inline float dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vector cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float length(Vector a) { return std::sqrt(dot(a, a)); }

// The unit vector along a; the zero vector stays zero.
inline Vector normalized(Vector a) {
    const float len = length(a);
    return len > 0.0f ? a * (1.0f / len) : Vector{};
}

}  // namespace rm
