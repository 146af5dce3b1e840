/*
 * Keeps each object's local pose and derives its world pose from the parent chain when it is asked
 * for. A changed local value marks the transform and its subtree stale; Rebuild then refills the
 * cached pose, and the matrix and its inverse are computed on first use after that. World setters
 * convert their value into the parent's space and go through the local setters, so there is one
 * path that marks caches stale. Parents, children and sibling order belong to the GameObject tree,
 * which the reparenting methods edit directly.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return int(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject().children();
    if (index < 0 || size_t(index) >= ch.size()) return nullptr;
    return &ch[size_t(index)]->transform();
}

// Looks at direct children only and returns the first match in sibling order.
Transform* Transform::Find(std::string_view childName) const {
    for (auto& ch : gameObject().children())
        if (ch->name() == childName) return &ch->transform();
    return nullptr;
}

namespace {
// Shared by all transforms, so a stamp names one rebuild of one transform. It starts at 1, which
// leaves 0 for LookAt to mean no parent.
std::uint64_t nextStamp = 1;

// Word by word: the library's memcmp is a call, and these run for every local written.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Without this, the trailing bytes of an odd-sized type would go uncompared.
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    constexpr size_t kWords = sizeof(T) / sizeof(std::uint32_t);
    std::uint32_t x[kWords], y[kWords];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    // Comparing bits differs from == in two cases: 0.0 and -0.0 count as a change, and writing the
    // same NaN again does not.
    for (size_t i = 0; i < kWords; ++i)
        if (x[i] != y[i]) return false;
    return true;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& v) {
    if (SameBits(v, localPosition_)) return;
    localPosition_ = v;
    MarkStale();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    if (SameBits(q, localRotation_)) return;
    localRotation_ = q;
    MarkStale();
}

void Transform::SetLocalScale(const glm::vec3& v) {
    if (SameBits(v, localScale_)) return;
    localScale_ = v;
    MarkStale();
}

void Transform::MarkStale() {
    // A stale transform's whole subtree is already stale.
    if (stale_) return;
    // Set before descending. Rebuild refreshes the parent before it clears a child's flag, which
    // keeps the rule that nothing below a stale transform is fresh.
    stale_ = true;
    for (auto& child : gameObject().children()) child->transform().MarkStale();
}

void Transform::Rebuild() const {
    WorldCache& c = cache_;
    // A parent at (10, 0, 0) with scale 2 puts a child with local position (1, 0, 0) at (12, 0,
    // 0).
    if (const Transform* p = parent()) {
        // Through the parent's matrix, so the position is the matrix's own translation.
        c.position = glm::vec3(p->Matrix() * glm::vec4(localPosition_, 1.0f));
        // Can be read directly because the Matrix call above has already brought the parent's
        // cache up to date.
        const WorldCache& up = p->cache_;
        c.rotation = up.rotation * localRotation_;
        // Multiplied axis by axis, so shear is not represented here; the matrix has it.
        c.scale = up.scale * localScale_;
    } else {
        c.position = localPosition_;
        c.rotation = localRotation_;
        c.scale = localScale_;
    }
    // A new number on each rebuild lets LookAt notice that a parent may have moved without
    // comparing poses.
    c.stamp = nextStamp++;
    c.hasMatrix = false;
    c.hasInverse = false;
    stale_ = false;
}

const glm::mat4& Transform::Matrix() const {
    const WorldCache& c = World();
    if (!c.hasMatrix) {
        // The product of the chain's matrices, which unlike the pose keeps the shear a scaled
        // parent gives a turned child.
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        cache_.matrix = p ? p->Matrix() * m : m;
        cache_.hasMatrix = true;
    }
    return cache_.matrix;
}

void Transform::SetPosition(const glm::vec3& world) {
    // The inverse of what Rebuild does: under a parent at (10, 0, 0) with scale 2, world (12, 0,
    // 0) is stored as local (1, 0, 0).
    if (Transform* p = parent())
        SetLocalPosition(p->InverseTransformPoint(world));
    else
        SetLocalPosition(world);
}

void Transform::SetRotation(const glm::quat& world) {
    if (Transform* p = parent())
        SetLocalRotation(glm::inverse(p->rotation()) * world);
    else
        SetLocalRotation(world);
}

glm::vec3 Transform::eulerAngles() const {
    // The angles may differ from those that were set while describing the same rotation: (0, 120,
    // 0) reads back as about (180, 60, 180).
    return glm::degrees(glm::eulerAngles(rotation()));
}
// Turns about x first, then y, then z. For (0, 90, 0) the half angle is 45 degrees, which gives w
// and y of about 0.707 and x and z of 0. Axes with a zero angle skip the cosine and sine calls.
glm::quat EulerRotation(const glm::vec3& degrees) {
    const glm::vec3 half = glm::radians(degrees) * 0.5f;
    glm::vec3 c(1.0f), s(half);  // cos 0 = 1 and sin 0 = 0, its sign kept
    for (int i = 0; i < 3; ++i)
        if (half[i] != 0.0f) {
            c[i] = std::cos(half[i]);
            s[i] = std::sin(half[i]);
        }
    return glm::quat(c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z - c.x * s.y * s.z,
                     c.x * s.y * c.z + s.x * c.y * s.z, c.x * c.y * s.z - s.x * s.y * c.z);
}

void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerRotation(d));
}
glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    SetLocalRotation(EulerRotation(d));
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 toward = target - position();
    // A target within about 0.000001 units gives no usable direction, so the rotation is left as
    // it is.
    if (glm::dot(toward, toward) < 1e-12f) return;
    const Transform* p = parent();
    const std::uint64_t parentStamp = p ? p->worldStamp() : 0;
    // The work is skipped when direction, up vector and parent are as they were last time.
    // Comparing the stored result with the current rotation catches a rotation written by someone
    // else in between.
    if (look_ && SameBits(look_->toward, toward) && SameBits(look_->up, worldUp) &&
        look_->parentStamp == parentStamp && SameBits(look_->result, localRotation_))
        return;
    const glm::vec3 dir = glm::normalize(toward);
    glm::vec3 upv = worldUp;
    // An up vector nearly parallel to the view direction, within about 0.8 degrees, can't fix the
    // roll. Looking along (0, 1, 0) with that same vector as up gives a dot of 1, so the z axis is
    // used.
    if (std::abs(glm::dot(dir, glm::normalize(upv))) > 0.9999f) upv = {0, 0, 1};
    // quatLookAtLH looks down +z, the engine's forward.
    SetRotation(glm::quatLookAtLH(dir, upv));
    // Allocated on the first turn, so transforms that never look at anything don't carry the memo.
    // The rotation is stored after SetRotation, in local form, as the check above compares it.
    if (!look_) look_ = std::make_unique<LookMemo>();
    *look_ = {toward, worldUp, parentStamp, localRotation_};
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(Matrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // This call also refreshes cache_, which the rotation read below relies on.
    const glm::mat4& m = Matrix();
    const WorldCache& c = cache_;
    // A zero scale somewhere up the chain (a popup panel at rest) has no inverse: undo only the
    // translation and rotation rather than produce NaN.
    if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) {
        glm::vec3 origin(m[3]);
        // The scale is not undone here. A uniform scale below about 0.0001 already ends up on this
        // path, since its cube is under the limit.
        return glm::inverse(c.rotation) * (world - origin);
    }
    if (!c.hasInverse) {
        cache_.inverse = glm::inverse(m);
        cache_.hasInverse = true;
    }
    return glm::vec3(c.inverse * glm::vec4(world, 1.0f));
}

int Transform::GetSiblingIndex() const {
    GameObject& g = gameObject();
    const auto& list =
        g.parent() ? g.parent()->children() : Runtime::Current().objects_->rootList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &g) return int(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    // Only the order changes, not the pose, so nothing is marked stale.
    GameObject& g = gameObject();
    GameObject* p = g.parent();
    auto& list = p ? p->children_ : Runtime::Current().objects_->rootList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &g; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so the index is the final position: moving A in [A, B, C] to 5
    // becomes 2 and gives [B, C, A].
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to become the end of the list.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& g = gameObject();
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == g.parent()) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too.
    for (GameObject* a = np; a; a = a->parent())
        if (a == &g) return;  // would make a cycle
    // The world pose has to be read while the old parent is still in place.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    bool wasActive = g.activeInHierarchy();

    auto& rt = Runtime::Current();
    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &g; });
        if (it != list.end()) {
            // Ownership rests in self between the two lists; the object would be freed if it were
            // erased without this move.
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (g.parent_)
        take(g.parent_->children_);
    else
        take(rt.objects_->rootList());
    // Nothing has been changed yet if the object was not found in its list.
    if (!self) return;
    g.parent_ = np;
    g.RefreshActiveInHierarchy();
    // No local value was written, yet the world pose now depends on another parent.
    MarkStale();
    if (np) {
        np->children_.push_back(std::move(self));
    } else {
        rt.objects_->rootList().push_back(std::move(self));
    }
    if (worldPositionStays) {
        // Runs after parent_ is switched, because the setters convert through the new parent.
        // Without worldPositionStays the local values stay and the object shifts with its new
        // parent.
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = np ? np->transform().lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is 0 the division is skipped and 6 is kept.
        SetLocalScale(glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    bool nowActive = g.activeInHierarchy();
    // Sent last, so that whoever reacts to it finds the new parent and the final pose.
    if (wasActive != nowActive) rt.OnActiveChanged(g, nowActive);
}

}  // namespace engine
