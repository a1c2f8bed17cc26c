/*
 * Prepares the capture folder once, when the singleton initializes, and keeps its path in a static
 * string that later captures put before their file names. Names are built from the clock at the
 * time of the call.
 */
#include "vyrspace/tools/Debug/CaptureManager.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/draw/ScreenCapture.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"

namespace VyrSpace {

void CaptureManager::InitializeSingleton() {
    Singleton::InitializeSingleton();
    const std::filesystem::path folder = Engine::Storage::persistentDataPath() / SCREENSHOT_FOLDER_NAME;
    SCREENSHOOT_PATH = folder.string() + "/";
    // With an error_code the call reports failure instead of throwing, and a folder that already
    // exists is no error; a failure is logged and initialization goes on.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Engine::Log::Error("Could not create the capture folder " + folder.string() + " : " + error.message());
}

std::string CaptureManager::_nowStringTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The text takes 11 characters for a four-digit year, as in _2024-05-09, plus the terminator.
    char date[16];
    std::strftime(date, sizeof date, "_%Y-%m-%d", &local);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return std::string(date) + "_(" + std::to_string(milliseconds) + ")";
}

void CaptureManager::CaptureAsked(bool isLeftHand) {
    if (isLeftHand) TakeScreenShoot();
}

void CaptureManager::TakeScreenShoot() {
    Engine::Log::Info(SCREENSHOOT_PATH + "screenCapture" + _nowStringTime() + _pictureStringFormat);
    Engine::ScreenCapture::CaptureScreenshot(SCREENSHOOT_PATH + "screenCapture" + _nowStringTime() + _pictureStringFormat);
}

}  // namespace VyrSpace
