/*
 * Carries out the developer panel's operations and reports the outcome as text. Run splits a
 * command into words and matches the first against the fixed verbs, then the switch groups, the
 * stage chooser and finally the actions; the work itself is done by callbacks and field trees that
 * others put into the public lists. SetField and Run return false with the reason in `message`,
 * while the lookups return null on a miss.
 */
#include "engine/debug/DevPanel.h"

#include <sstream>

#include "engine/core/ParseWhole.h"

namespace engine {
namespace {

// Linear search in which the first match wins. The pointer goes into the vector itself, so adding
// or removing items can leave it dangling.
template <class T, class Name>
T* FindNamed(std::vector<T>& items, std::string_view name, Name T::*field) {
    for (T& item : items)
        if (item.*field == name) return &item;
    return nullptr;
}

// The rest of the line after the words read so far, without its leading blanks.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    // After `set gold income 5` has given up three words, getline yields the blank and the 5, and
    // this drops the blank; inner and trailing blanks stay.
    const std::size_t start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : rest.substr(start);
}

}  // namespace

void DevPanel::SetOpen(bool open) {
    if (open == _open) return;
    // Stored before the callback runs, so a listener that asks open() sees the new state, and a
    // repeated SetOpen from it stops at the check above.
    _open = open;
    if (onOpenChanged) onOpenChanged(open);
}

DevPanel::Asset* DevPanel::FindAsset(std::string_view name) { return FindNamed(assets, name, &Asset::name); }
DevPanel::Switch* DevPanel::FindSwitch(std::string_view group, std::string_view name) {
    SwitchGroup* found = FindNamed(switchGroups, group, &SwitchGroup::id);
    return found ? FindNamed(found->switches, name, &Switch::name) : nullptr;
}
DevPanel::Action* DevPanel::FindAction(std::string_view id) {
    // The game's actions come first and hide a program action with the same id.
    if (Action* found = FindNamed(actions, id, &Action::id)) return found;
    return FindNamed(appActions, id, &Action::id);
}

bool DevPanel::SetField(std::string_view assetName, std::string_view path, std::string_view text,
                        std::string& message) {
    Asset* asset = FindAsset(assetName);
    di::FieldNode* node = asset && asset->tree ? asset->tree->Find(path) : nullptr;
    if (!node || !node->leaf()) {
        message = asset ? std::string(assetName) + " has no field '" + std::string(path) + "'"
                        : "no asset named '" + std::string(assetName) + "'";
        return false;
    }
    std::string why;
    if (!node->write(text, why)) {
        message = std::string(assetName) + " " + std::string(path) + ": " + why + "; the value stays " + node->read();
        return false;
    }
    // Read back from the node, so the message shows the value as stored, not as typed.
    message = std::string(assetName) + " " + std::string(path) + " = " + node->read();
    return true;
}

bool DevPanel::Run(std::string_view command, std::string& message) {
    std::istringstream in{std::string(command)};
    std::string verb;
    in >> verb;
    auto fail = [&](std::string why) {
        message = std::move(why);
        return false;
    };
    if (verb == "open" || verb == "close") {
        SetOpen(verb == "open");
        message = verb == "open" ? "panel open" : "panel closed";
        return true;
    }
    if (verb == "set") {
        std::string asset, path;
        if (!(in >> asset >> path)) return fail("set needs an asset, a field and a value");
        return SetField(asset, path, Rest(in), message);
    }
    if (verb == "get") {
        std::string asset, path;
        if (!(in >> asset >> path)) return fail("get needs an asset and a field");
        Asset* found = FindAsset(asset);
        di::FieldNode* node = found && found->tree ? found->tree->Find(path) : nullptr;
        if (!node || !node->leaf()) return fail("no field '" + path + "' in '" + asset + "'");
        message = asset + " " + path + " = " + node->read();
        return true;
    }
    if (verb == "save") {
        std::string asset;
        if (!(in >> asset)) return fail("save needs an asset");
        const std::string path = Rest(in);
        Asset* found = FindAsset(asset);
        if (!found || !found->save) return fail("no asset named '" + asset + "'");
        std::string error;
        if (!found->save(path, error)) return fail(error);
        message = "saved " + asset + (path.empty() ? "" : " to " + path);
        return true;
    }
    // Group ids are data and are tested after the verbs above: a group called `set` could not be
    // reached, while one called `stage` would hide the chooser below.
    if (FindNamed(switchGroups, verb, &SwitchGroup::id)) {
        std::string name, state;
        if (!(in >> name >> state) || (state != "on" && state != "off"))
            return fail(verb + " needs a name and on or off");
        Switch* found = FindSwitch(verb, name);
        if (!found) return fail("no " + verb + " switch '" + name + "'");
        found->set(state == "on");
        // Asks the switch again instead of echoing the request, so a setter that did not take the
        // change shows its real state.
        message = verb + " " + name + (found->isOn() ? " on" : " off");
        return true;
    }
    if (verb == "stage") {
        std::string which;
        in >> which;
        if (!stages.choose) return fail("no stage chooser");
        // `none` leaves -1, the value for no choice; a typed -1 is refused, so the word is the
        // only way to clear the choice here.
        int stage = -1;
        if (which != "none" && (!ParseWhole(which, stage) || stage < 0))
            return fail("stage needs a stage number from 0, or none, got '" + which + "'");
        stages.choose(stage);
        message = stage < 0 ? "no stage chosen" : "stage " + std::to_string(stage) + " chosen";
        return true;
    }
    if (Action* action = FindAction(verb)) {
        message = action->run();
        return true;
    }
    return fail(verb.empty() ? "empty debug command" : "unknown debug command '" + verb + "'");
}

// appActions and the open flag stay as they are, and onOpenChanged is dropped without being
// called.
void DevPanel::Clear() {
    assets.clear();
    switchGroups.clear();
    actions.clear();
    stages = {};
    onOpenChanged = nullptr;
}

}  // namespace engine
