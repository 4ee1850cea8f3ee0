#pragma once

namespace trainer {

/// The row of instruction pages: the rule pages, and after them the page that asks if the player is ready.
class InstructionCarousel {
public:
    static constexpr int kRulePages = 6;
    static constexpr int kReadyPage = kRulePages;

    /// For a player who has never read the rules.
    static InstructionCarousel RulesThenReady() { return {0, kReadyPage}; }
    static InstructionCarousel ReadyOnly() { return {kReadyPage, kReadyPage}; }
    /// For looking the rules up between runs.
    static InstructionCarousel RulesOnly() { return {0, kRulePages - 1}; }

    int FirstPage() const { return firstPage_; }
    int LastPage() const { return lastPage_; }
    /// How many pages to the right of the screen's middle this one lies.
    float Offset(int page) const { return static_cast<float>(page) - instructionLerp_; }
    bool IsInView(int page) const;

    /// Moves on from `page`. False, and nothing happens, unless that is the page being shown.
    bool Turn(int page);
    void Slide(float dt);
    /// The last page has slid away.
    bool IsFinished() const;

private:
    InstructionCarousel(int firstPage, int lastPage);
    /// The position that the row slides to.
    float InstructionLerpValue() const;

    int firstPage_;
    int lastPage_;
    int page_;               ///< The one that the row is heading for; past the last, it is on its way out.
    float instructionLerp_;  ///< The position, in pages.
};

}  // namespace trainer
