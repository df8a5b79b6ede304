/*
 * Turns angles into rotations and rotations into affine matrices, and undoes both. FromEuler and
 * ToEuler must keep one axis order between them, while Compose uses Rotate to fill the matrix
 * columns. Matrix products chain placements, TransformPoint applies them and Inverse takes them
 * back.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace Stage {

Quat Quat::FromEuler(Vec3 d) {
    // Same order as ToEuler: rotate about Z, then X, then Y (q = qy * qx * qz).
    const float hx = d.x * DegToRad * 0.5f, hy = d.y * DegToRad * 0.5f, hz = d.z * DegToRad * 0.5f;
    // Angles are halved because a quaternion holds the sine and cosine of half its turn: 90
    // degrees about X gives x = w = 0.707.
    const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler for the Z-X-Y order.
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Beyond about 89.2 degrees of X, up or down, Y and Z turn about nearly the same axis and only
    // their combination can be recovered. Z becomes 0 and Y carries it all: (90, 30, 10) reads
    // back as (90, 20, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * -RadToDeg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * RadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RadToDeg;
    }
    // The angles lie between -180 and 180, so adding one turn is enough: -90 becomes 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    // Short form of q * v * inverse(q), right for unit quaternions only. A quarter turn about Z on
    // (1, 0, 0) makes t (0, 1.414, 0) and the result (0, 1, 0).
    const Vec3 t = u.Cross(v) * 2.0f;
    return v + t * w + u.Cross(t);
}

Mat4 Mat4::Compose(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    const Vec3 cx = q.Rotate({1, 0, 0}) * s.x;
    const Vec3 cy = q.Rotate({0, 1, 0}) * s.y;
    const Vec3 cz = q.Rotate({0, 0, 1}) * s.z;
    r.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, col);
            r.At(row, col) = sum;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the upper 3x3 by cofactors, then the translation.
    const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    // A matrix flattened by a zero scale has no inverse; r is still the identity and goes back as
    // that.
    if (std::fabs(det) < 1e-12f) return r;
    const float k = 1.0f / det;
    r.At(0, 0) = (e * i - f * h) * k;
    r.At(0, 1) = (c * h - b * i) * k;
    r.At(0, 2) = (b * f - c * e) * k;
    r.At(1, 0) = (f * g - d * i) * k;
    r.At(1, 1) = (a * i - c * g) * k;
    r.At(1, 2) = (c * d - a * f) * k;
    r.At(2, 0) = (d * h - e * g) * k;
    r.At(2, 1) = (b * g - a * h) * k;
    r.At(2, 2) = (a * e - b * d) * k;
    // The offset is carried through the inverted 3x3 and negated: scale 2 with x offset 6 gives
    // 0.5 and -3.
    const Vec3 t{At(0, 3), At(1, 3), At(2, 3)};
    for (int row = 0; row < 3; ++row)
        r.At(row, 3) = -(r.At(row, 0) * t.x + r.At(row, 1) * t.y + r.At(row, 2) * t.z);
    return r;
}

// One decimal for positions, three for colours; the stream's own flags stay untouched.
std::ostream& operator<<(std::ostream& os, Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(v.x), double(v.y));
    return os << buf;
}

std::ostream& operator<<(std::ostream& os, Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", double(v.x), double(v.y), double(v.z));
    return os << buf;
}

std::ostream& operator<<(std::ostream& os, Color c) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", double(c.r), double(c.g), double(c.b),
                  double(c.a));
    return os << buf;
}

}  // namespace Stage
