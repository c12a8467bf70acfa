#pragma once

#include <string>

// The publisher's legal pages that the main menu links to.
struct LegalLinksConfig {
    std::string assetName;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;

    template <class V>
    void Visit(V& v) {
        v("privacyPolicyUrl", privacyPolicyUrl);
        v("termsOfServiceUrl", termsOfServiceUrl);
    }
};
