/*
 * Takes a mesh's vertices from object space through camera space to the screen, and offers a box
 * test that can spare a mesh that work. transformVertices sends groups of four through the SSE2
 * path and the remainder through the scalar one, which serves as the reference for the results. In
 * both paths the outcode is settled first and decides whether a screen point is stored, so a
 * reader of the points has to look at the outcode beforehand. outsideView repeats the same
 * projection in double on a box's corners, with a margin, and writes nothing.
 */
#include "platform/rm/raster/VertexTransform.h"

#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rm::raster {

// Screen position, depth and 1/w come from place; colour, u and v pass through unchanged, so u and
// v are still not divided by w here.
ScreenVertex Projector::operator()(const ClipVertex& c) const {
    ScreenVertex s;
    place(c.X, c.Y, c.W, c.z, s);
    s.r = c.r;
    s.g = c.g;
    s.b = c.b;
    s.a = c.a;
    s.u = c.u;
    s.v = c.v;
    return s;
}

namespace {

// Holds references to the caller's matrix, projection and volume, so it must not outlive the call
// that builds it; the Projector is held by value.
struct Transformer {
    const Transform3x4& m;
    const ProjectionSetup& proj;
    const ClipVolume& volume;
    const Projector project;

    // Where a point lands in fixed point, or Unplaced.
    static void fix(ScreenPoint& p) {
        // Within the 4e6 limit a coordinate times 256 stays below 1.024e9, which fits 32 bits. A
        // NaN fails the comparison and ends up Unplaced too. X alone carries the marker; the 0 in
        // Y means nothing by itself.
        const bool placed = framing::onDevice(p.x, p.y);
        p.X = placed ? static_cast<std::int32_t>(framing::toSubPixels(p.x)) : Unplaced;
        p.Y = placed ? static_cast<std::int32_t>(framing::toSubPixels(p.y)) : 0;
    }

    void one(const Vector& in, Vector& camera, std::uint8_t& code, ScreenPoint& point) const {
        camera = m.point(in);
        const ClipVertex v = toDevice(camera, proj);
        code = static_cast<std::uint8_t>(outcode(v, volume));
        // Leaving before place also keeps the perspective division away from points in front of
        // the near plane, where W can be zero or negative.
        if (code != 0) return;  // its corners go through the clipper
        project.place(v.X, v.Y, v.W, v.z, point);
        fix(point);
    }

#ifdef __SSE2__
    // Four pairs of floats through a function of doubles, back to floats.
    template <class F>
    static __m128 viaDoubles(__m128 a, __m128 b, F f) {
        // A conversion to double takes just the low two lanes, so movehl brings the upper pair
        // down for the second half. The result is rounded to float once, at the end, like the cast
        // in toDevice.
        const __m128d lo = f(_mm_cvtps_pd(a), _mm_cvtps_pd(b));
        const __m128d hi = f(_mm_cvtps_pd(_mm_movehl_ps(a, a)), _mm_cvtps_pd(_mm_movehl_ps(b, b)));
        return _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi));
    }
    // toSubPixels of four on the device (others give what they give).
    static __m128i toSubPixels(__m128 v) {
        // -0.0 has nothing but the sign bit set, so the and/or pair below builds copysign(0.5, x).
        // Truncation then rounds half away from zero: 2.56 becomes 3.06 and gives 3, -2.56 becomes
        // -3.06 and gives -3.
        const __m128d scale = _mm_set1_pd(SubPixels), sign = _mm_set1_pd(-0.0), half = _mm_set1_pd(0.5);
        const auto round = [&](__m128d d) {
            const __m128d x = _mm_mul_pd(d, scale);
            return _mm_cvttpd_epi32(_mm_add_pd(x, _mm_or_pd(_mm_and_pd(x, sign), half)));
        };
        return _mm_unpacklo_epi64(round(_mm_cvtps_pd(v)), round(_mm_cvtps_pd(_mm_movehl_ps(v, v))));
    }

    // Vertices k .. k + 3, each as one() does it.
    void four(const Vector* in, Vector* camera, std::uint8_t* codes, ScreenPoint* points) const {
        const __m128 x = _mm_setr_ps(in[0].x, in[1].x, in[2].x, in[3].x);
        const __m128 y = _mm_setr_ps(in[0].y, in[1].y, in[2].y, in[3].y);
        const __m128 z = _mm_setr_ps(in[0].z, in[1].z, in[2].z, in[3].z);
        const auto row = [&](int j) {
            // Float addition is not associative: regrouping these sums could change the last bit
            // and let a vertex differ according to which path it took.
            const __m128 s = _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(m.m[0][j])), _mm_mul_ps(y, _mm_set1_ps(m.m[1][j]))),
                                        _mm_mul_ps(z, _mm_set1_ps(m.m[2][j])));
            return _mm_add_ps(s, _mm_set1_ps(m.m[3][j]));
        };
        const __m128 cx = row(0), cy = row(1), cz = row(2);
        const __m128d centreX = _mm_set1_pd(proj.centreX), centreY = _mm_set1_pd(proj.centreY);
        const __m128d scaleX = _mm_set1_pd(proj.scaleX), scaleY = _mm_set1_pd(proj.scaleY);
        __m128 X, Y, W;
        if (proj.orthographic) {
            W = _mm_set1_ps(1.0f);
            X = viaDoubles(cx, cx, [&](__m128d a, __m128d) { return _mm_add_pd(centreX, _mm_mul_pd(scaleX, a)); });
            Y = viaDoubles(cy, cy, [&](__m128d a, __m128d) { return _mm_sub_pd(centreY, _mm_mul_pd(scaleY, a)); });
        } else {
            W = cz;
            // The first argument is W (camera z) and the second the camera coordinate. X stays
            // multiplied by W, so nothing is divided before the outcode is known.
            X = viaDoubles(cz, cx, [&](__m128d c, __m128d a) {
                return _mm_add_pd(_mm_mul_pd(centreX, c), _mm_mul_pd(scaleX, a));
            });
            Y = viaDoubles(cz, cy, [&](__m128d c, __m128d a) {
                return _mm_sub_pd(_mm_mul_pd(centreY, c), _mm_mul_pd(scaleY, a));
            });
        }

        // The outcode, plane by plane as outcode() spells it.
        const __m128 zero = _mm_setzero_ps();
        const Rect& vp = volume.viewport;
        // The comparison yields all ones or all zeros per lane, and the mask keeps the plane's bit
        // where the distance is negative. A distance of exactly 0 counts as inside.
        const auto outside = [&](__m128 distance, int plane) {
            return _mm_and_si128(_mm_castps_si128(_mm_cmplt_ps(distance, zero)), _mm_set1_epi32(plane));
        };
        // The viewport edge is scaled by W instead of dividing X by it: with an edge at 640 and W
        // = 2, X is compared with 1280.
        const auto times = [&](int edge) { return _mm_mul_ps(_mm_set1_ps(static_cast<float>(edge)), W); };
        using namespace clipping;
        const __m128i code = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(outside(_mm_sub_ps(cz, _mm_set1_ps(volume.front)), Near),
                                      outside(_mm_sub_ps(_mm_set1_ps(volume.back), cz), Far)),
                         _mm_or_si128(outside(_mm_sub_ps(X, times(vp.x0)), Left), outside(_mm_sub_ps(times(vp.x1), X), Right))),
            _mm_or_si128(outside(_mm_sub_ps(Y, times(vp.y0)), Top), outside(_mm_sub_ps(times(vp.y1), Y), Bottom)));

        // All four lanes are projected, including those outside, where W may be 0 and the
        // quotients infinite or NaN; the store loop drops these by their code.
        __m128 invW, sx, sy, depth;
        if (project.orthographic) {
            invW = _mm_set1_ps(1.0f);
            sx = X;
            sy = Y;
            depth = _mm_div_ps(_mm_sub_ps(_mm_set1_ps(project.back), cz), _mm_set1_ps(project.range));
        } else {
            invW = _mm_div_ps(_mm_set1_ps(1.0f), W);
            sx = _mm_mul_ps(X, invW);
            sy = _mm_mul_ps(Y, invW);
            // Depth runs from 1 at the front plane to 0 at the back: with front 1 and back 101,
            // scale is 1.01 and bias 0.01, so z = 1 gives 1 and z = 101 gives 0.
            depth = _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(project.scale), invW), _mm_set1_ps(project.bias));
        }
        // The mask clears the sign bit, which is fabs. The limit has to stay equal to the one in
        // framing::onDevice, or the two paths would disagree on which points are Unplaced.
        const __m128 limit = _mm_set1_ps(4e6f), magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
        const __m128 placed =
            _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(sx, magnitude), limit), _mm_cmplt_ps(_mm_and_ps(sy, magnitude), limit));

        // The aligned stores below need 16-byte alignment. The rows follow the order of floats,
        // and the loop that gathers each vertex indexes them by that order.
        alignas(16) float lane[7][4];
        alignas(16) std::int32_t whole[4][4];
        const __m128 floats[7] = {cx, cy, cz, sx, sy, depth, invW};
        for (int i = 0; i < 7; ++i) _mm_store_ps(lane[i], floats[i]);
        _mm_store_si128(reinterpret_cast<__m128i*>(whole[0]), code);
        _mm_store_si128(reinterpret_cast<__m128i*>(whole[1]), _mm_castps_si128(placed));
        _mm_store_si128(reinterpret_cast<__m128i*>(whole[2]), toSubPixels(sx));
        _mm_store_si128(reinterpret_cast<__m128i*>(whole[3]), toSubPixels(sy));
        for (int i = 0; i < 4; ++i) {
            camera[i] = {lane[0][i], lane[1][i], lane[2][i]};
            codes[i] = static_cast<std::uint8_t>(whole[0][i]);
            // The camera position and code are already stored; the point keeps its former
            // contents, as after the early return in one().
            if (whole[0][i] != 0) continue;
            const bool onDevice = whole[1][i] != 0;
            points[i] = {lane[3][i], lane[4][i], lane[5][i], lane[6][i], onDevice ? whole[2][i] : Unplaced,
                         onDevice ? whole[3][i] : 0};
        }
    }
#endif
};

}  // namespace

void transformVertices(const Transform3x4& toCamera, const ProjectionSetup& projection, const ClipVolume& volume,
                       const Vector* vertices, std::size_t count, Vector* camera, std::uint8_t* outcodes,
                       ScreenPoint* points) {
    const Transformer t{toCamera, projection, volume, Projector(projection)};
    std::size_t k = 0;
#ifdef __SSE2__
    // Written as k + 4 <= count because count - 4 would wrap around for fewer than four vertices.
    // With 10 vertices, groups start at 0 and 4, and one() takes 8 and 9.
    for (; k + 4 <= count; k += 4) t.four(vertices + k, camera + k, outcodes + k, points + k);
#endif
    for (; k < count; ++k) t.one(vertices[k], camera[k], outcodes[k], points[k]);
}

bool outsideView(const Box& box, const Transform3x4& toCamera, const ProjectionSetup& proj, const ClipVolume& volume) {
    if (box.lo.x > box.hi.x) return true;  // no vertex at all
    // Each corner's signed distance to each plane (positive inside), worked out
    // in double, and the sum of the sizes of the terms that made it: a float
    // vertex's distance lies within a few float roundings of that sum.
    constexpr double Room = 1e-4;
    const auto& m = toCamera.m;
    const double x0 = volume.viewport.x0, x1 = volume.viewport.x1, y0 = volume.viewport.y0, y1 = volume.viewport.y1;
    const double front = volume.front, back = volume.back;
    bool outside[6] = {true, true, true, true, true, true};
    // The distances are affine in the point, so over the box they reach their extremes at corners;
    // eight tests therefore speak for every point inside.
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the high or low side per axis: corner 5 (binary 101) is hi.x,
        // lo.y, hi.z.
        const double p[3] = {corner & 1 ? box.hi.x : box.lo.x, corner & 2 ? box.hi.y : box.lo.y,
                             corner & 4 ? box.hi.z : box.lo.z};
        double c[3], size[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = p[0] * m[0][k] + p[1] * m[1][k] + p[2] * m[2][k] + m[3][k];
            // Sizes add magnitudes so that cancellation cannot hide the rounding error: 1000 -
            // 999.99 is tiny, yet its error scales with 1000.
            size[k] = std::abs(p[0] * m[0][k]) + std::abs(p[1] * m[1][k]) + std::abs(p[2] * m[2][k]) + std::abs(m[3][k]);
        }
        // Device X, Y and W as toDevice makes them, with their sizes.
        const double w = proj.orthographic ? 1.0 : c[2], wSize = proj.orthographic ? 1.0 : size[2];
        const double X = proj.centreX * w + proj.scaleX * c[0], Y = proj.centreY * w - proj.scaleY * c[1];
        const double xSize = std::abs(proj.centreX) * wSize + std::abs(proj.scaleX) * size[0];
        const double ySize = std::abs(proj.centreY) * wSize + std::abs(proj.scaleY) * size[1];
        // The order of planes here must match that of sizes below, since both are read with the
        // same index.
        const double distance[6] = {c[2] - front, back - c[2], X - x0 * w, x1 * w - X, Y - y0 * w, y1 * w - Y};
        const double sizes[6] = {size[2] + std::abs(front),      std::abs(back) + size[2],
                                 xSize + std::abs(x0) * wSize,   std::abs(x1) * wSize + xSize,
                                 ySize + std::abs(y0) * wSize,   std::abs(y1) * wSize + ySize};
        // One corner that is not clearly outside rules the plane out. With front at 1 and a corner
        // at z = 0.9995 whose size is also 0.9995, the distance -0.0005 passes the margin of about
        // 0.0002. The negated comparison makes a NaN count as not outside, so such a box is kept.
        for (int plane = 0; plane < 6; ++plane)
            if (!(distance[plane] < -Room * sizes[plane])) outside[plane] = false;
    }
    // A box whose corners lie outside different planes gives false, so false does not promise that
    // anything is visible.
    for (bool o : outside)
        if (o) return true;
    return false;
}

}  // namespace rm::raster
