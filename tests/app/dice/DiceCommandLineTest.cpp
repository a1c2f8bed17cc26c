/*
 * Runs the dice command line in process and checks its printed text, error text and exit code.
 * Arguments go in as a list and both streams are caught in strings, so no process is started.
 * Rolls are made repeatable by a scripted random source that stays installed while its guard
 * object lives, whereas the odds are compared with figures worked out by hand. Refused arguments
 * must give a reason and leave the normal output empty.
 */
#include "app/dice/DiceCommandLine.h"
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace NoctavisTools;

namespace {

struct Ran {
    int code;
    std::string out, err;
};

// Each call gets fresh streams, so a result holds the text of that run alone.
Ran RunWith(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = DiceCommandLine::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// The dice draw these values in turn (a face minus one each).
Engine::ScopedRandomSource Faces(std::vector<int> values) {
    // The closure owns its copy of the values and its position, so the caller's vector may go
    // away. The requested range is ignored, and the values start over when they run out. The list
    // must not be empty, because the position is taken modulo its size.
    return Engine::ScopedRandomSource([values, next = std::size_t{0}](int, int) mutable {
        return values[next++ % values.size()];
    });
}

}  // namespace

TEST(DiceCommandLine, OddsPrintOneFigurePerLineWithTwoDecimals) {
    // Two dice, one of them hunger: by hand, the win against 1 misses only when both
    // fail (0.25), the pair of tens is 0.01 and messy (it holds the hunger ten), and the
    // bestial failure is the normal die failing with the hunger die on 1 (0.5 x 0.1).
    EXPECT_EQ(RunWith({"--roll", "--odds", "--pool", "2", "--hunger", "1", "--difficulty", "1"}).out,
              "win: 75.00%\ncritical: 1.00%\nmessy: 1.00%\nbestial: 5.00%\ntotal failure: 25.00%\n");
    // Without a difficulty: 0.5 + 0.5 successes, plus 2 x 0.01 for the pair.
    const Ran plain = RunWith({"--roll", "--odds", "--pool", "2", "--hunger", "1"});
    EXPECT_EQ(plain.code, DiceCommandLine::OK);
    // Without a difficulty there is no win or bestial figure. The chance of a 1 on the hunger die,
    // one face in ten, stands in for the latter.
    EXPECT_EQ(plain.out,
              "expected successes: 1.02\ncritical: 1.00%\nmessy: 1.00%\nhunger 1: 10.00%\ntotal failure: 25.00%\n");
    EXPECT_EQ(plain.err, "");
}

TEST(DiceCommandLine, ARollAgainstADifficultyReadsItsOutcome) {
    struct Case {
        std::vector<int> values;  // hunger dice first
        std::vector<std::string> args;
        const char* outcome;
    };
    // A value is a face minus one, so 9, 9, 2, 6 shows 10, 10, 3, 7. The pair of tens counts 4 and
    // the 7 counts 1, which makes 5 successes, 2 above difficulty 3, and messy because the hunger
    // die is one of the tens. In the fourth case the hunger die shows 4, so the same pair is a
    // plain critical.
    const Case cases[] = {
        {{9, 9, 2, 6}, {"--pool", "4", "--hunger", "1", "--difficulty", "3"},
         "Outcome against difficulty 3: win, margin 2, messy critical\n"},
        {{0, 6, 7}, {"--pool", "3", "--hunger", "1", "--difficulty", "3"},
         "Outcome against difficulty 3: failure, 1 short, bestial failure\n"},
        {{0, 1, 2}, {"--pool", "3", "--hunger", "1", "--difficulty", "2"},
         "Outcome against difficulty 2: total failure, bestial failure\n"},
        {{3, 9, 9}, {"--pool", "3", "--hunger", "1", "--difficulty", "4"},
         "Outcome against difficulty 4: win, margin 0, critical win\n"},
        {{0, 9, 9, 6}, {"--pool", "4", "--hunger", "1"},
         "Outcome: 5 successes, critical, a 1 on a hunger die: bestial if the roll fails\n"},
    };
    for (const Case& c : cases) {
        // The guard needs a name to live until the end of the pass; as a temporary it would be
        // gone before the roll.
        const auto faces = Faces(c.values);
        std::vector<std::string> args{"--roll"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Ran run = RunWith(args);
        EXPECT_EQ(run.code, DiceCommandLine::OK);
        // Searches for the outcome line only, since the output of a roll may hold other lines as
        // well.
        EXPECT_NE(run.out.find(c.outcome), std::string::npos) << run.out;
    }
}

TEST(DiceCommandLine, RefusesBadValuesWithAReasonAndStatus2) {
    // The difficulties 0 and 11 lie just outside the range of 1 to 10. The others are a word for a
    // number, an option without its value, two options that exclude each other, a pool and a
    // hunger out of range, and an unknown option.
    const std::vector<std::vector<std::string>> refused = {
        {"--roll", "--difficulty", "0"},  {"--roll", "--difficulty", "11"}, {"--roll", "--difficulty", "four"},
        {"--roll", "--difficulty"},       {"--roll", "--odds", "--reroll"}, {"--roll", "--odds", "--pool", "51"},
        {"--roll", "--odds", "--hunger", "-1"}, {"--roll", "--loaded"},
    };
    for (const auto& args : refused) {
        const Ran run = RunWith(args);
        EXPECT_EQ(run.code, DiceCommandLine::USAGE_ERROR) << args.back();
        // Nothing may reach the normal output before the arguments have been accepted.
        EXPECT_EQ(run.out, "") << args.back();
        EXPECT_NE(run.err.find("noctavis: "), std::string::npos) << args.back();
    }
    EXPECT_NE(RunWith({"--roll", "--difficulty", "0"}).err.find("--difficulty needs a whole number from 1 to 10"),
              std::string::npos);
}

TEST(DiceCommandLine, HelpDescribesTheOddsAndTheDifficulty) {
    const Ran help = RunWith({"--roll", "--help"});
    EXPECT_EQ(help.code, DiceCommandLine::OK);
    for (const char* option : {"--difficulty D", "--odds", "--pool N", "--hunger H", "--reroll"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Here --roll comes last, so it has to be found at any position, not just at the front.
    EXPECT_TRUE(DiceCommandLine::IsRollCommand({"--pool", "3", "--roll"}));
    EXPECT_FALSE(DiceCommandLine::IsRollCommand({"--import", "x.json"}));
}
