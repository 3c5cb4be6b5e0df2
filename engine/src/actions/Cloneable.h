#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Gives an action the `clone` that uses its copy constructor.
template <class Derived, class Base = TimedAction>
class Cloneable : public Base {
public:
    using Base::Base;

    Action* clone() const override { return create<Derived>(static_cast<const Derived&>(*this)); }
};

} // namespace engine
