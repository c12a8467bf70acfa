#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class TemplateRegistry;

// What sets one face apart from another, besides the client's materials.
struct FaceStyle {
    enum class Ears { Human, Round, Pointy, Long };
    Ears ears = Ears::Human;
    bool hair = true;         // a fringe over the top of the head
    bool longHair = false;    // and hair down the sides
    bool animalNose = false;  // a dark button nose with whisker pads instead of a human nose
    bool whiskers = false;
};

// The meshes and materials of one face style, built once and shared by every copy. The skin pieces
// (neck, head, jaw) each have three submeshes: features, secondary (lips), primary (skin).
struct FaceParts {
    engine::MeshPtr neck, head, jaw, mouthInside, throat, uvula, tongue, eyeWhite, pupil, shirt;
    engine::MaterialPtr features, lips, skin, mouth, mouthDeep, tongueColor, eyeWhiteColor, eyeDark, outfit;
};
// The meshes of a style; the materials are left to the caller.
FaceParts BuildFaceMeshes(const FaceStyle& style);

// A copy of a face: Face (with its breathing) at the root, the neck, the head with the upper teeth
// pivot at the origin, and the jaw hinged inside the head carrying the lower teeth pivot, which also
// sits at the origin while the jaw is at rest. The mouth opens toward -Z.
engine::GameObject* BuildFace(engine::Scene& scene, engine::Transform* parent, const FaceParts& parts);

// "face_human", "face_human_blonde", "face_human_long" (chestnut), "face_human_long_black",
// "face_human_long_blonde", "face_human_long_red", "face_bald", "face_cat", "face_bear" and "face_bunny".
void RegisterFaceTemplates(TemplateRegistry& registry);
