#pragma once
// What an import brought into the sheet, what it left out because the sheet has
// no place for it, and what it changed on the way, so that nothing is dropped
// silently.

#include <string>
#include <vector>

namespace NoctavisTools {

class ImportReport {
public:
    // The sheet's parts that took a value from the file, in sheet order.
    enum class Part {
        Name,
        Title,
        Clan,
        Sect,
        PredatorType,
        Ambition,
        Desire,
        Attributes,
        Skills,
        Disciplines,
        Advantages,
        Health,
        Willpower,
        Humanity,
        Hunger,
        Resonance,
        FavouriteRolls,
        Colours
    };
    enum class Change {
        Clamped,            // a rating outside what the sheet holds: from, to
        UnknownClan,        // a clan the key lists do not have, imported without a clan:
                            // from
        UnknownDiscipline,  // a discipline the key lists do not have, left out: from
                            // (name), to (rating)
        PartialRoll,        // a roll with pieces the sheet cannot name, kept without them:
                            // from (roll name)
    };
    struct Adjustment {
        Change change;
        std::string field;  // the file's path of the value
        std::string from;
        std::string to;
        bool operator==(const Adjustment&) const = default;
    };

    void BroughtIn(Part part);
    void Dropped(std::string path);
    void Adjusted(Change change, std::string field, std::string from, std::string to = {});

    const std::vector<Part>& broughtIn() const { return _broughtIn; }
    const std::vector<std::string>& dropped() const { return _dropped; }  // the file's paths
    const std::vector<Adjustment>& adjusted() const { return _adjusted; }

private:
    std::vector<Part> _broughtIn;
    std::vector<std::string> _dropped;
    std::vector<Adjustment> _adjusted;
};

}  // namespace NoctavisTools
