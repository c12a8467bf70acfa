#pragma once

#include <string>

// Where the shipped design data lives: the source tree's content/assets for a build run in place.
std::string DefaultAssetsDir();
// What the publisher services stand-in answers when the command line names no settings file.
std::string DefaultSdkSettings();
