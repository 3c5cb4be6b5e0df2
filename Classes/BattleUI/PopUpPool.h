#pragma once

#include "OVClasses/RecyclingRing.h"

#include <functional>

/// The ready pop-ups of one kind: a ring that knows how to make another and when one is still busy. It grows to what
/// the busiest moment needs, so that no pop-up is cut short.
template <class PopUp>
class PopUpPool {
public:
    using Make = std::function<PopUp()>;
    using IsBusy = std::function<bool(const PopUp&)>;

    PopUpPool(int size, Make make, IsBusy isBusy) : m_make(std::move(make)), m_isBusy(std::move(isBusy)) {
        m_ring.fill(size, m_make);
    }

    PopUp take() { return m_ring.take(std::cref(m_isBusy), std::cref(m_make)); }

    auto begin() const { return m_ring.begin(); }
    auto end() const { return m_ring.end(); }

private:
    Make m_make;
    IsBusy m_isBusy;
    RecyclingRing<PopUp> m_ring;
};
