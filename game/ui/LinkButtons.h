#pragma once

#include <string>

#include "game/ui/ScreenButton.h"

struct LegalLinksConfig;

// A control that opens one of the publisher's pages in the browser. The address comes from the legal
// links asset; the platform refuses anything that is not a plain web address, with a log line.
class LinkButton : public ScreenButton {
public:
    const std::string& url() const { return _url; }

protected:
    void Inject(const engine::di::Container& container) override;
    void OnClicked() override;
    virtual const std::string& UrlFrom(const LegalLinksConfig& config) const = 0;

    std::string _url;
};

class PrivacyPolicyButton : public LinkButton {
protected:
    const std::string& UrlFrom(const LegalLinksConfig& config) const override;
};

class TermsOfServiceButton : public LinkButton {
protected:
    const std::string& UrlFrom(const LegalLinksConfig& config) const override;
};
