/*
 * Casts, overlaps and swept overlaps of spheres, oriented boxes and capsules. Cast treats a swept
 * sphere as a ray against the shape grown by its radius, and handles boxes in their own frame,
 * where they are centred and axis-aligned. Overlap compares squared distances with squared radii,
 * except for two boxes, which need a separating-axis test. SweptOverlap reduces two motions to one
 * relative motion, then uses a distance, a Cast or repeated Overlap calls. No state is kept
 * between calls.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

constexpr float kEps = 1e-12f;

float DistanceSqPointAabb(const glm::vec3& p, const glm::vec3& e) {
    float d2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float v = std::abs(p[i]) - e[i];
        if (v > 0.0f) d2 += v * v;
    }
    return d2;
}

bool InsideAabb(const glm::vec3& p, const glm::vec3& e) {
    return std::abs(p.x) <= e.x && std::abs(p.y) <= e.y && std::abs(p.z) <= e.z;
}

// Solves t*t + 2*b*t + cc = 0 for the entry point, a form that holds only for a unit d. With the
// centre 5 ahead and r = 1, b = -5, cc = 24 and disc = 1, so t = 4.
bool CastSphere(const glm::vec3& c, float r, const glm::vec3& o, const glm::vec3& d, float maxT,
                CastResult& out) {
    glm::vec3 m = o - c;
    float cc = glm::dot(m, m) - r * r;
    if (cc <= 0.0f) {
        out = {0.0f, -d, true};
        return true;
    }
    float b = glm::dot(m, d);
    if (b > 0.0f) return false;  // outside and heading away
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxT) return false;
    glm::vec3 n = m + d * t;
    float len = glm::length(n);
    out = {t, len > kEps ? n / len : -d, false};
    return true;
}

// Box centred at the origin with half extents e; d need not be unit length (t is in units of d).
bool CastAabb(const glm::vec3& e, const glm::vec3& o, const glm::vec3& d, float maxT,
              CastResult& out) {
    if (InsideAabb(o, e)) {
        out = {0.0f, -d, true};
        return true;
    }
    // Slab test: tmin..tmax is the stretch of the ray inside the slabs of the axes seen so far,
    // and an empty stretch is a miss. For e = (1, 1, 1), o = (-3, 0.5, 0) and d = (1, 0, 0), x
    // gives 2..4, so the hit is at 2 with normal (-1, 0, 0).
    float tmin = 0.0f, tmax = maxT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kEps) {
            if (std::abs(o[i]) > e[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (-e[i] - o[i]) * inv;
        float t2 = (e[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        // The first crossed axis is taken even when its entry is not after tmin, so a hit at
        // distance 0 still has a normal; other axes replace it only with a later entry.
        if (t1 > tmin || axis < 0) {
            if (t1 > tmin) tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0) return false;
    glm::vec3 n(0.0f);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    out = {tmin, n, false};
    return true;
}

// Takes the nearest of three hits: the two end spheres and the side of the cylinder between them.
// Starts inside are settled first, so what follows looks for entry from outside.
bool CastCapsule(const glm::vec3& a, const glm::vec3& b, float r, const glm::vec3& o,
                 const glm::vec3& d, float maxT, CastResult& out) {
    if (DistanceSqPointSegment(o, a, b) <= r * r) {
        out = {0.0f, -d, true};
        return true;
    }
    bool found = false;
    CastResult best{std::numeric_limits<float>::infinity(), {}, false};
    CastResult tmp;
    if (CastSphere(a, r, o, d, maxT, tmp) && tmp.distance < best.distance) best = tmp, found = true;
    if (CastSphere(b, r, o, d, maxT, tmp) && tmp.distance < best.distance) best = tmp, found = true;
    glm::vec3 ab = b - a;
    float len = glm::length(ab);
    if (len > 1e-6f) {
        glm::vec3 u = ab / len;
        glm::vec3 m = o - a;
        float md = glm::dot(m, u), dd = glm::dot(d, u);
        // Removing the part along the axis leaves a ray against a circle of radius r. dp is not
        // unit length, hence the A in the quadratic.
        glm::vec3 mp = m - md * u, dp = d - dd * u;
        float A = glm::dot(dp, dp);
        if (A > kEps) {
            float B = glm::dot(mp, dp);
            float C = glm::dot(mp, mp) - r * r;
            float disc = B * B - A * C;
            if (disc >= 0.0f) {
                float t = (-B - std::sqrt(disc)) / A;
                float s = md + t * dd;
                // s is the hit's position along the axis; outside 0..len the infinite cylinder was
                // met past an end, where the spheres decide.
                if (t >= 0.0f && t <= maxT && s >= 0.0f && s <= len && t < best.distance) {
                    glm::vec3 n = mp + t * dp;
                    float nl = glm::length(n);
                    best = {t, nl > kEps ? n / nl : -d, false};
                    found = true;
                }
            }
        }
    }
    if (found) out = best;
    return found;
}

// The box grown by a sphere of radius r: three boxes each grown along one axis, plus a capsule
// along every edge.
bool CastRoundedAabb(const glm::vec3& e, float r, const glm::vec3& o, const glm::vec3& d,
                     float maxT, CastResult& out) {
    if (DistanceSqPointAabb(o, e) <= r * r) {
        out = {0.0f, -d, true};
        return true;
    }
    bool found = false;
    CastResult best{std::numeric_limits<float>::infinity(), {}, false};
    CastResult tmp;
    for (int i = 0; i < 3; ++i) {
        // Growing one axis at a time leaves the rounded edges and corners to the capsules; growing
        // all three at once would report hits at sharp corners the swept sphere never touches.
        glm::vec3 grown = e;
        grown[i] += r;
        if (CastAabb(grown, o, d, maxT, tmp) && tmp.distance < best.distance) {
            best = tmp;
            found = true;
        }
    }
    for (int k = 0; k < 3; ++k) {
        // k is the direction of the edge, and the signs on i and j pick one of the four edges
        // parallel to it, twelve capsules in all. Their end spheres cover the box's corners.
        int i = (k + 1) % 3, j = (k + 2) % 3;
        for (int si = -1; si <= 1; si += 2) {
            for (int sj = -1; sj <= 1; sj += 2) {
                glm::vec3 p(0.0f);
                p[i] = float(si) * e[i];
                p[j] = float(sj) * e[j];
                glm::vec3 q = p;
                p[k] = -e[k];
                q[k] = e[k];
                if (CastCapsule(p, q, r, o, d, maxT, tmp) && tmp.distance < best.distance) {
                    best = tmp;
                    found = true;
                }
            }
        }
    }
    if (found) out = {best.distance, best.normal, false};
    return found;
}

// d is the whole segment, not a unit vector, so t = 1 is p1 and a limit of 1 ends the cast there.
bool SegmentHitsAabb(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& e) {
    CastResult r;
    return CastAabb(e, p0, p1 - p0, 1.0f, r);
}

float DistanceSqSegmentAabb(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& e) {
    if (SegmentHitsAabb(p0, p1, e)) return 0.0f;
    // The squared distance to a box is convex along a line, so a golden-section search converges.
    glm::vec3 d = p1 - p0;
    auto f = [&](float t) { return DistanceSqPointAabb(p0 + d * t, e); };
    constexpr float g = 0.61803398875f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    // Each pass keeps the part that holds the minimum and reuses one inner sample, so it costs one
    // new evaluation. Forty passes shrink the interval to about 4e-9 of its length.
    for (int it = 0; it < 40; ++it) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        }
    }
    return std::min({f1, f2, f(0.0f), f(1.0f)});
}

// Separating-axis test in x's frame: the boxes are apart if their projections are disjoint on one
// of 15 axes, the three face normals of each box and the nine cross products of their edges.
// Unrotated boxes with half extents of 1, set 2.5 apart along x, separate on the first axis.
bool BoxBox(const Shape& x, const Shape& y) {
    glm::mat3 A = glm::mat3_cast(x.rotation), B = glm::mat3_cast(y.rotation);
    const glm::vec3& ea = x.halfExtents;
    const glm::vec3& eb = y.halfExtents;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A[i], B[j]);
            // The padding is for nearly parallel edges, whose cross product is close to zero:
            // without it, rounding could pass for a gap.
            AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
        }
    glm::vec3 tw = y.center - x.center;
    glm::vec3 t(glm::dot(tw, A[0]), glm::dot(tw, A[1]), glm::dot(tw, A[2]));
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

glm::vec3 ToLocal(const Shape& box, const glm::vec3& p) {
    return glm::conjugate(box.rotation) * (p - box.center);
}

}  // namespace

// Measured from center, so it encloses a capsule only while center is the midpoint of a and b.
float Shape::BoundingRadius() const {
    switch (kind) {
        case ShapeKind::Sphere:
            return radius;
        case ShapeKind::Box:
            return glm::length(halfExtents);
        case ShapeKind::Capsule:
            return 0.5f * glm::length(b - a) + radius;
    }
    return 0.0f;
}

float Shape::Thickness() const {
    if (kind == ShapeKind::Box)
        return 2.0f * std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    return 2.0f * radius;
}

Shape Shape::Moved(const glm::vec3& delta) const {
    Shape s = *this;
    s.center += delta;
    s.a += delta;
    s.b += delta;
    return s;
}

// Projects p on the line and clamps to the ends. For a = (0, 0, 0), b = (4, 0, 0) and p = (6, 0,
// 3), t is 24 / 16 = 1.5, clamped to 1, and the result is 4 + 9 = 13. A segment of almost no
// length counts as the point a.
float DistanceSqPointSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float l2 = glm::dot(ab, ab);
    float t = l2 > kEps ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    glm::vec3 c = a + ab * t - p;
    return glm::dot(c, c);
}

float DistanceSqSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEps && e <= kEps) return glm::dot(r, r);
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments make denom vanish, so s starts at 0. Wherever t then has to be
            // clamped, s is solved again for that end of the second segment.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

bool Cast(const Shape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
          float inflate, CastResult& out) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(maxDistance >= 0.0f) || !(inflate >= 0.0f)) return false;
    switch (s.kind) {
        case ShapeKind::Sphere:
            return CastSphere(s.center, s.radius + inflate, origin, dir, maxDistance, out);
        case ShapeKind::Capsule:
            return CastCapsule(s.a, s.b, s.radius + inflate, origin, dir, maxDistance, out);
        case ShapeKind::Box: {
            // Rotation keeps lengths, so the distance found in the box's frame holds in the world
            // and only the normal is turned back.
            glm::quat inv = glm::conjugate(s.rotation);
            glm::vec3 o = inv * (origin - s.center), d = inv * dir;
            bool hit = inflate > 0.0f
                           ? CastRoundedAabb(s.halfExtents, inflate, o, d, maxDistance, out)
                           : CastAabb(s.halfExtents, o, d, maxDistance, out);
            if (hit) out.normal = s.rotation * out.normal;
            return hit;
        }
    }
    return false;
}

bool Overlap(const Shape& x, const Shape& y) {
    // Putting the lower kind first leaves six pairings to handle instead of nine.
    if (int(x.kind) > int(y.kind)) return Overlap(y, x);  // order: sphere, box, capsule
    float rs = x.radius + y.radius;
    switch (x.kind) {
        case ShapeKind::Sphere:
            switch (y.kind) {
                case ShapeKind::Sphere: {
                    glm::vec3 d = x.center - y.center;
                    return glm::dot(d, d) <= rs * rs;
                }
                case ShapeKind::Box:
                    return DistanceSqPointAabb(ToLocal(y, x.center), y.halfExtents) <=
                           x.radius * x.radius;
                case ShapeKind::Capsule:
                    return DistanceSqPointSegment(x.center, y.a, y.b) <= rs * rs;
            }
            break;
        case ShapeKind::Box:
            if (y.kind == ShapeKind::Box) return BoxBox(x, y);
            return DistanceSqSegmentAabb(ToLocal(x, y.a), ToLocal(x, y.b), x.halfExtents) <=
                   y.radius * y.radius;
        case ShapeKind::Capsule:
            return DistanceSqSegmentSegment(x.a, x.b, y.a, y.b) <= rs * rs;
    }
    return false;
}

bool SweptOverlap(const Shape& x, const glm::vec3& dx, const Shape& y, const glm::vec3& dy) {
    glm::vec3 rel = dx - dy;  // x's motion as seen from y
    float len = glm::length(rel);
    if (!(len > 1e-6f)) return Overlap(x, y);
    CastResult r;
    // A moving sphere is a ray against the other shape grown by its radius: exact at any step.
    // Against a sphere or a capsule that is a distance to a point or a segment, found directly.
    if (x.kind == ShapeKind::Sphere || y.kind == ShapeKind::Sphere) {
        const bool xMoves = x.kind == ShapeKind::Sphere;
        const Shape& ball = xMoves ? x : y;
        const Shape& other = xMoves ? y : x;
        const glm::vec3 path = xMoves ? rel : -rel;
        // The poses given are those at the end of the step, so the path is traced back to its
        // start while the other shape rests at its final pose.
        const glm::vec3 start = ball.center - path;
        const float reach = ball.radius + other.radius;
        if (other.kind == ShapeKind::Sphere)
            return DistanceSqPointSegment(other.center, start, ball.center) <= reach * reach;
        if (other.kind == ShapeKind::Capsule)
            return DistanceSqSegmentSegment(start, ball.center, other.a, other.b) <= reach * reach;
        // A box: most steps stay clear of it along one of its axes, which needs no cast.
        const glm::vec3 from = ToLocal(other, start), to = ToLocal(other, ball.center);
        const glm::vec3 lo = glm::min(from, to), hi = glm::max(from, to);
        const glm::vec3 grown = other.halfExtents + ball.radius;
        for (int i = 0; i < 3; ++i)
            if (lo[i] > grown[i] || hi[i] < -grown[i]) return false;
        return Cast(other, start, path / len, len, ball.radius, r);
    }
    // Otherwise sample the step finely enough that neither shape can pass through the other.
    float step = std::max(0.5f * (x.Thickness() + y.Thickness()), 1e-3f);
    // n is at least 1, so both ends of the step are tested, and at most 64. With len = 2 and step
    // = 0.5, n = 4 and x is tried 1, 0.75, 0.5, 0.25 and 0 of rel short of its final pose.
    int n = std::clamp(int(std::ceil(len / step)), 1, 64);
    for (int i = 0; i <= n; ++i) {
        float back = 1.0f - float(i) / float(n);
        if (Overlap(x.Moved(-rel * back), y)) return true;
    }
    return false;
}

}  // namespace engine::physics
