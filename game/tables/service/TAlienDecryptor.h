#pragma once
#include "game/tables/service/ServiceTable.h"

namespace game {

// Works on the alien code: every 200 div "Efficiency" seconds it has a 2 in 3 chance of deciphering
// the next word, shown as a green word rising from the table ("Nothing Found" in red otherwise).
class TAlienDecryptor : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kEfficiency = "Efficiency";
    static constexpr const char* kBonus = "Bonus";
    static constexpr const char* kTextEffect = "TextDiscovery";
    static constexpr const char* kEffectsTag = "ParticlesPart";

    std::string textParticleRes;  // the text effect, loaded at start

    TAlienDecryptor();
    std::string TypeName() const override { return "TAlienDecryptor"; }

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action();

  protected:
    void KindStart() override;

  private:
    void CycleCheck();
    void ShowText(const std::string& text, bool found);
};

}  // namespace game
