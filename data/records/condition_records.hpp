/*
 * Holds the offer rules as a tree of records nested by value, with no code that evaluates them. A
 * Suggest pairs a name with a Condition and a Solution; the Condition gathers the tests, and the
 * Solution lists IapSolution entries. Each test directly inside Condition brings its own isCheck
 * beside its limits, while inner records such as UnitRange carry none. Because members serve as
 * JSON keys, renaming one breaks its link to existing rule files.
 */
#pragma once
// The records of the package-offer rules: the rule JSON's objects, each with
// its field names as keys (a field table per record, read by name).
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/field_table.hpp"

// Rule files can contain these numbers, so an added operator needs a new number and the existing
// ones must stay.
enum class RelationalOperator { Elder = 0, Less = 1 };

// The rule JSON may write the operator by its number or by its name.
inline bool FromName(std::string_view name, RelationalOperator& out) {
  // The match is exact, including case: "Less" sets out and returns true, while "less" returns
  // false and leaves out as it was.
  if (name == "Elder")
    out = RelationalOperator::Elder;
  else if (name == "Less")
    out = RelationalOperator::Less;
  else
    return false;
  return true;
}

struct UnitRangeCheck {
  CB_RECORD(UnitRangeCheck, F(bool, isCheck), F(int, lower), F(int, upper))
};
struct UnitRange {
  CB_RECORD(UnitRange, F(int, lower), F(int, upper))
};
struct InfoLoginDay {
  CB_RECORD(InfoLoginDay, F(int, day), F(int, powDay))
};
struct LoginDayWithPow {
  CB_RECORD(LoginDayWithPow, F(bool, isCheck), F(InfoLoginDay, loginDays))
};
struct LoginDay {
  CB_RECORD(LoginDay, F(bool, isCheck), F(int, loginDay))
};
struct InfoRankUser {
  CB_RECORD(InfoRankUser, F(int, rankDay), F(UnitRange, PowRank))
};
struct RankUser {
  CB_RECORD(RankUser, F(bool, isCheck), F(InfoRankUser, rankUsers))
};
struct NecessaryValue {
  CB_RECORD(NecessaryValue, F(bool, isCheck), F(RelationalOperator, typeOperator), F(int, numberPercent))
};
struct RatioIoandTeam {
  CB_RECORD(RatioIoandTeam, F(bool, isCheck), F(UnitRange, numberPlay))
};
struct MVPWin {
  CB_RECORD(MVPWin, F(bool, isCheck), F(UnitRange, rangemvp))
};
struct ForcusPackage {
  CB_RECORD(ForcusPackage, F(bool, isCheck), F(int, indexCarMax), F(int, indexCarMin), F(int, indexCarSell),
            F(int, starCompare))
};
struct Iaps {
  CB_RECORD(Iaps, F(std::string, purchaseId), F(int, quantity))
};
struct Iapsmanager {
  CB_RECORD(Iapsmanager, F(bool, isCheck), F(Iaps, iaps))
};
struct NumberSuggestInday {
  CB_RECORD(NumberSuggestInday, F(bool, isCheck), F(int, numberMaxsuggest))
};
struct IntervalSuggestMinutes {
  CB_RECORD(IntervalSuggestMinutes, F(bool, isCheck), F(int, intervalMinutes))
};

struct Condition {
  // The type is written ::MVPWin because the member has the same name, which would otherwise
  // change its meaning within the struct.
  CB_RECORD(Condition, F(UnitRangeCheck, winContinues), F(UnitRangeCheck, loseContinues),
            F(UnitRangeCheck, ioKillLess2), F(UnitRangeCheck, ioKillLess5), F(LoginDayWithPow, loginDayWithPow),
            F(LoginDay, loginDay), F(RankUser, rankUser), F(NecessaryValue, necessaryCoin),
            F(NecessaryValue, necessaryCard), F(RatioIoandTeam, playIOElderTeam), F(RatioIoandTeam, playTeamElderIO),
            F(::MVPWin, MVPWin), F(ForcusPackage, forcusCarMax), F(ForcusPackage, forcusCarMin),
            F(ForcusPackage, forcusCarNo2), F(Iapsmanager, packageIap), F(NumberSuggestInday, numbersuggestInday),
            F(IntervalSuggestMinutes, intervalSuggest))
};

// Here purchaseId is a number, while Iaps keeps its purchaseId as text, so comparing the two needs
// a conversion.
struct IapSolution {
  CB_RECORD(IapSolution, F(std::string, name), F(int, purchaseId))
};
struct Solution {
  CB_RECORD(Solution, F(std::vector<IapSolution>, iapSolutions))
};
struct Suggest {
  CB_RECORD(Suggest, F(std::string, name), F(Condition, condition), F(Solution, solution))
};
struct NumberAllSuggestInday {
  CB_RECORD(NumberAllSuggestInday, F(bool, isCheck), F(int, numberMaxsuggest),
            F(std::vector<std::string>, listsuggestCheck))
};
