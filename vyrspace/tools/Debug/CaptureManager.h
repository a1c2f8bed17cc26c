#pragma once
// Screen captures into the "Screenshots" folder of the data folder, one PNG per
// capture, named "screenCapture_yyyy-MM-dd_(milliseconds since 1970).png".

#include <string>

#include "vyrspace/tools/Singleton.h"

namespace VyrSpace {

class CaptureManager : public Singleton<CaptureManager> {
public:
    static constexpr const char* SCREENSHOT_FOLDER_NAME = "Screenshots";
    // The capture folder, ending in a separator; set when the instance is created.
    static inline std::string SCREENSHOOT_PATH;

    // Captures when asked by the left hand only.
    void CaptureAsked(bool isLeftHand);
    // Logs the file name, then captures the next painted frame into it.
    void TakeScreenShoot();

protected:
    void InitializeSingleton() override;

private:
    // "_yyyy-MM-dd_(ms)": the local date and the milliseconds since 1970 (UTC).
    static std::string _nowStringTime();
    static constexpr const char* _pictureStringFormat = ".png";
};

}  // namespace VyrSpace
