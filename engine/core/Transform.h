#pragma once
// Local position, rotation and scale, with the parent chain deriving the world values. The
// hierarchy itself (who owns whom) lives on GameObject; Transform only reads it.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

// The rotation of Euler angles in degrees (x, then y, then z as the quaternion of glm's), with
// no trigonometry for an angle of zero: poses turn about one or two axes at a time.
glm::quat EulerRotation(const glm::vec3& degrees);

class Transform : public Component {
public:
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& v);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& v);

    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;  // null when out of range
    Transform* Find(std::string_view childName) const;
    // worldPositionStays keeps the world pose; false keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    glm::vec3 position() const { return World().position; }
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const { return World().rotation; }
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const { return World().scale; }
    glm::vec3 eulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    glm::mat4 localToWorldMatrix() const { return Matrix(); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Changes each time the world values are rebuilt: equal stamps, equal world pose.
    std::uint64_t worldStamp() const { return World().stamp; }

private:
    // World values derived from the locals and the parent's world values. A change of the locals
    // or of the parent marks this transform and everything under it stale, so a read of an
    // unchanged one costs a flag test. Stale always covers whole subtrees: a fresh transform never
    // sits under a stale one.
    struct WorldCache {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::uint64_t stamp = 0;
        glm::mat4 matrix{1.0f};
        glm::mat4 inverse{1.0f};
        bool hasMatrix = false;
        bool hasInverse = false;
    };
    const WorldCache& World() const {
        if (stale_) Rebuild();
        return cache_;
    }
    void Rebuild() const;
    const glm::mat4& Matrix() const;
    void MarkStale();

    // What the last LookAt turned to, under which parent pose, and the rotation it set: asked the
    // same again (a unit facing a foe that stands still), it has nothing to do.
    struct LookMemo {
        glm::vec3 toward{0.0f};  // target less position
        glm::vec3 up{0.0f};
        std::uint64_t parentStamp = 0;
        glm::quat result{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::unique_ptr<LookMemo> look_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable bool stale_ = true;
    mutable WorldCache cache_;
};

}  // namespace engine
