#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/FieldTree.h"

namespace engine {

// What the developer panel shows and does: configuration assets as editable trees, switches, a stage
// chooser and actions. The game's debug tools fill it; the window draws it (a key opens it), and a script
// or a test reaches the same operations through Run. It is an engine service; nothing in it runs unless
// somebody opens the panel or sends a command.
class DevPanel {
public:
    struct Asset {
        std::string name;
        di::FieldNode* tree = nullptr;  // owned by whoever filled the panel
        // Writes the asset as it is now; an empty path is its own file.
        std::function<bool(const std::string& path, std::string& error)> save;
    };
    struct Switch {
        std::string name;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    // Switches under one heading, reached by commands that start with `id`.
    struct SwitchGroup {
        std::string id;     // "feature"
        std::string title;  // "A/B features (stored overrides)"
        std::vector<Switch> switches;
    };
    struct Action {
        std::string id;                    // the command's word: "skip"
        std::string label;                 // the button's caption: "Skip stage (free)"
        std::function<std::string()> run;  // says what it did
    };
    struct StageChooser {
        std::function<int()> count;    // stages designed
        std::function<int()> current;  // the stage being played
        std::function<int()> chosen;   // the stage every next spawn plays, -1 for none
        std::function<void(int)> choose;
    };

    std::vector<Asset> assets;
    std::vector<SwitchGroup> switchGroups;
    std::vector<Action> actions;     // the game's, gone with its scene
    std::vector<Action> appActions;  // the program's own (the autoplayer), kept for the run
    StageChooser stages;
    // Told when the panel opens and closes (the game shows its debug screen meanwhile).
    std::function<void(bool open)> onOpenChanged;

    bool open() const { return _open; }
    void SetOpen(bool open);

    Asset* FindAsset(std::string_view name);
    Switch* FindSwitch(std::string_view group, std::string_view name);
    Action* FindAction(std::string_view id);
    // Converts `text` to the leaf's type and writes it; false, with why in `message`, when there is no such
    // field or the text does not convert (the value then stays).
    bool SetField(std::string_view asset, std::string_view path, std::string_view text, std::string& message);

    // One command, the words a script's "debug" line holds:
    //     open | close                     the panel (and the game's debug screen)
    //     set <asset> <path> <value>       e.g. set gold plaqueRemovedIncome 5
    //     get <asset> <path>
    //     save <asset> [<file>]            JSON the loader reads back; default: the asset's own file
    //     <group> <name> on|off            a switch, e.g. feature more_fail on
    //     stage <number> | stage none      the stage every next spawn plays
    //     <action>                         skip, spawn, ... as the game names them
    // True when done; `message` says what happened or why not.
    bool Run(std::string_view command, std::string& message);
    // Everything the game put in (not the program's actions).
    void Clear();

private:
    bool _open = false;
};

}  // namespace engine
