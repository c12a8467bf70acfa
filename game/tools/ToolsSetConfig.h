#pragma once

#include <string>

#include "game/core/ToothIssue.h"
#include "game/tools/ToolsConfig.h"

// The settings of the nine tools, one per issue kind. Every tool component names its kind
// (`fixedIssue`) and reads its settings through GetConfigForTool.
struct ToolsSetConfig {
    std::string assetName;
    ToolsConfig drillConfig;           // Plaque
    ToolsConfig fillerConfig;          // Caries
    ToolsConfig extractorConfig;       // Decay
    ToolsConfig goldenerConfig;        // GoldenGrill
    ToolsConfig bracesInserterConfig;  // Braces
    ToolsConfig engraverConfig;        // Engravings
    ToolsConfig sharpenerConfig;       // ShapeChange
    ToolsConfig destructionConfig;     // Destruction
    ToolsConfig suctionConfig;         // SuckWater

    // The settings of the tool that treats `issue`; null for None (no tool).
    const ToolsConfig* GetConfigForTool(ToothIssueDefinition issue) const;

    template <class V>
    void Visit(V& v) {
        v("drillConfig", drillConfig);
        v("fillerConfig", fillerConfig);
        v("extractorConfig", extractorConfig);
        v("goldenerConfig", goldenerConfig);
        v("bracesInserterConfig", bracesInserterConfig);
        v("engraverConfig", engraverConfig);
        v("sharpenerConfig", sharpenerConfig);
        v("destructionConfig", destructionConfig);
        v("suctionConfig", suctionConfig);
    }
};
