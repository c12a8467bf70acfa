/*
 * Maps an issue kind to its tool's settings with a plain switch. The pointer leads into this
 * object, so it must not be kept longer than the set itself lives.
 */
#include "game/tools/ToolsSetConfig.h"

const ToolsConfig* ToolsSetConfig::GetConfigForTool(ToothIssueDefinition issue) const {
    // Without a default label, a compiler can warn when a new kind has no case here.
    switch (issue) {
        case ToothIssueDefinition::Plaque:
            return &drillConfig;
        case ToothIssueDefinition::Caries:
            return &fillerConfig;
        case ToothIssueDefinition::Decay:
            return &extractorConfig;
        case ToothIssueDefinition::GoldenGrill:
            return &goldenerConfig;
        case ToothIssueDefinition::Braces:
            return &bracesInserterConfig;
        case ToothIssueDefinition::Engravings:
            return &engraverConfig;
        case ToothIssueDefinition::ShapeChange:
            return &sharpenerConfig;
        case ToothIssueDefinition::Destruction:
            return &destructionConfig;
        case ToothIssueDefinition::SuckWater:
            return &suctionConfig;
        case ToothIssueDefinition::None:
            break;
    }
    // Reached for None and for values outside the enumeration.
    return nullptr;
}
