// Writes pixels to a picture file, for looking at what a test drew.
#pragma once

#include "platform/host.h"

#include <filesystem>

void SavePng(platform::PixelView picture, const std::filesystem::path& path);
