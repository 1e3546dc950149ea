#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The calendar's events. Handlers are added at run time and never removed; one that must act once
// guards itself.
class DateEventHandler : public sa::Component {
  public:
    sa::Action<> eventPerDay;
    sa::Action<> eventPerWeek;
    sa::Action<> eventPerMonth;
    sa::Action<> eventPerYear;

    static inline sa::Handle<DateEventHandler> reference;

    static DateEventHandler* GetDateEventHandler();

  protected:
    void Awake() override { reference = sa::Handle<DateEventHandler>(this); }
};

}  // namespace game
