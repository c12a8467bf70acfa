#pragma once

#include <string>

// A client who comes into the chair: face, teeth template and materials (filled in with the faces).
struct ClientConfig {
    std::string assetName;

    template <class V>
    void Visit(V&) {}
};
