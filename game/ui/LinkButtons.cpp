/*
 * Stores an address at injection and opens it on a click; each subclass picks the config field
 * through UrlFrom.
 */
#include "game/ui/LinkButtons.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "game/ui/LegalLinksConfig.h"

void LinkButton::Inject(const engine::di::Container& container) {
    const LegalLinksConfig* config = nullptr;
    // Copies the text, so later clicks do not read the config; if Fill fails, the address stays
    // empty.
    if (container.Fill(config)) _url = UrlFrom(*config);
}

void LinkButton::OnClicked() {
    if (auto* app = engine().service<engine::Application>()) app->OpenURL(_url);
}

const std::string& PrivacyPolicyButton::UrlFrom(const LegalLinksConfig& config) const {
    return config.privacyPolicyUrl;
}

const std::string& TermsOfServiceButton::UrlFrom(const LegalLinksConfig& config) const {
    return config.termsOfServiceUrl;
}
