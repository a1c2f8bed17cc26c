#pragma once
// Numbers as log lines show them: general format, up to 7 significant digits, with a
// point ("2", "1.5", "0.1"), whatever the user's culture.

#include <string>

#include "vyrspace/json/Culture.h"
#include "vyrspace/json/NumberText.h"

namespace VyrSpace {

class LogText {
public:
    static std::string Number(float value) {
        std::string out;
        NumberText::AppendGeneral(out, value, 7, Culture::Invariant());
        return out;
    }
};

}  // namespace VyrSpace
