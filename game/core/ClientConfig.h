#pragma once

#include <string>
#include <vector>

struct StageConfig;

// A client who comes into the chair. Templates and materials are named; the template library
// resolves the names when the client is spawned.
struct ClientConfig {
    std::string assetName;
    std::string name;                   // shown in the clients collection
    std::string view;                   // template of the figure shown in the interface (ClientView at its root)
    std::string face;                   // template of the 3D face (Face at its root)
    std::string teethTemplate;          // template of the teeth (Teeth at its root)
    std::string uiSprite;               // picture in the clients collection
    std::string primaryFaceMaterial;    // skin (fur) of the face
    std::string secondaryFaceMaterial;  // lips and other accents of the face

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("view", view);
        v("face", face);
        v("teethTemplate", teethTemplate);
        v("uiSprite", uiSprite);
        v("primaryFaceMaterial", primaryFaceMaterial);
        v("secondaryFaceMaterial", secondaryFaceMaterial);
    }
};

// The stage's client: the one already chosen for it this run, else the one its design names (looked up
// by name in `clients`); null when neither is there.
const ClientConfig* FindStageClient(const std::vector<ClientConfig>& clients, const StageConfig& stage);
