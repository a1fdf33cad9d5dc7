#pragma once
// PopUpFlags: what the shell's screens tell the pop-up scheduler without knowing it (it lives in
// rewards, above them): the player has rated the game, and the first level's tutorial has begun again.
// The scheduler attaches its own flags while it is the instance; with none attached nothing is told.
namespace game {

class PopUpFlags {
  public:
    /// The flags to set (the scheduler's members), or nulls to forget them.
    static void Attach(bool* rateUsDone, bool* level1Shown);
    /// The rate prompt has had its turn in this run of the app.
    static void SetRateUsDone(bool done);
    /// The first level's pop-up has been shown.
    static void SetLevel1Shown(bool shown);

  private:
    static inline bool* rateUsDone_ = nullptr;
    static inline bool* level1Shown_ = nullptr;
};

}  // namespace game
