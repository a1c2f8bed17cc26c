#pragma once
// The editor's export: a popup asks for the format, then the stored sheet is written into
// the downloads (or home) folder under a new file name, and a popup says where.

namespace Engine {
class Component;
}

namespace NoctavisTools {

class CharacterData;

class SheetExportFlow {
public:
    // The popups are tied to owner; record must be a stored sheet.
    static void ChooseFormatAndExport(const Engine::Component& owner, const CharacterData& record);
};

}  // namespace NoctavisTools
