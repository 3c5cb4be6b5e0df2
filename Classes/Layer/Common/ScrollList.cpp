/*
 * Lays rows out from the first row's anchor and keeps everything that depends on the scroll
 * position in step with it. Position changes made through `scroll` pass through `follow`, which
 * updates shadows, scroll bar and the recycled rows. Setting a bar, shadows or a pool also calls
 * `follow`, so that they match the current position at once. The list's y runs from `topY()` at
 * the top to 0 at the end.
 */
#include "Layer/Common/ScrollList.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr int kMenuZOrder = 10;
/// How far, as a share of its way, the scroll bar follows a list that is pulled past an end.
constexpr float kBarOvershoot = 0.01f;

} // namespace

ScrollList::ScrollList(const Layout& screenLayout, const ListShape& shape)
    : m_shape(shape), m_layout(screenLayout.in(this)) {
    setMenuZOrder(kMenuZOrder);
    OVLayer::initMenu();
    setViewport(shape.viewport);
    setIsViewportEnabled(true);
    setScrollFreedom(ov::OVLayerScrollFreedom::Bounded);
    setScrollPolicy(ov::OVLayerScrollPolicy::Vertical);

    const engine::Size window = engine::winSize();
    // Rounds up: 7 rows in 3 columns take 3 lines.
    const int lines = (shape.rowCount + shape.columns - 1) / shape.columns;
    const float rowsHeight = static_cast<float>(lines) * shape.rowHeight;
    // For a window 480 high, a viewport from 40 to 440 and ten rows of 50 without padding, this is
    // 515 and the scroll height 580. At the top y is -100, which shows row 0 at 415, half a row
    // below the viewport's edge.
    const float firstRowY = window.height - shape.viewport.maxY() + rowsHeight - shape.rowHeight / 2 + shape.padding;
    m_origin = engine::Point(shape.viewport.midX(), firstRowY) + shape.offset;
    setScrollSize({window.width, window.height - shape.viewport.size.height + rowsHeight + 2 * shape.padding});
}

engine::Point ScrollList::anchorOf(int row) const {
    const auto [line, column] = std::div(row, m_shape.columns);
    return m_origin + engine::Point(float(column) * m_shape.columnDistance, -float(line) * m_shape.rowHeight);
}

void ScrollList::startRecycling(const PoolShape& pool, const RowRecycler::Build& build, RowRecycler::Rebind reset) {
    m_pool = pool;
    // The recycler counts from 0 at `firstRow`, and the lambdas add it back. An own row of
    // `kNoRow` stays negative and so matches no row.
    const int first = pool.firstRow;
    m_recycler.emplace(
        m_shape.rowCount - first, pool.limit, pool.ownRow - first, [&](int index) { return build(first + index); },
        [this, first, reset = std::move(reset)](RowEntry& entry, int index) {
            entry.moveTo(anchorOf(first + index));
            reset(entry, first + index);
        });
    follow(getPositionY());
}

void ScrollList::setScrollBar(engine::Node* bar) {
    m_scrollBar = bar;
    follow(getPositionY());
}

void ScrollList::setShadows(engine::Node* top, engine::Node* bottom) {
    m_topShadow = top;
    m_bottomShadow = bottom;
    follow(getPositionY());
}

void ScrollList::centerRow(int row) {
    const int line = row / m_shape.columns;
    scrollTo(topY() + (float(line) + 0.5f) * m_shape.rowHeight - m_shape.viewport.size.height / 2);
}

void ScrollList::scrollTo(float y) {
    // The lower bound is applied last, so a list too short to scroll, whose `topY()` is above 0,
    // stays at its top.
    scroll({0, std::max(std::min(y, 0.f), topY())}, false);
}

void ScrollList::scroll(engine::Point position, bool animated) {
    // Uses the target position, so the rows there are bound before an animated move begins.
    follow(position.y);
    OVLayer::scroll(position, animated);
}

float ScrollList::topY() const {
    return engine::winSize().height - getContentSize().height;
}

void ScrollList::follow(float y) {
    if (m_topShadow)
        m_topShadow->setVisible(y > topY());
    if (m_bottomShadow)
        m_bottomShadow->setVisible(y < 0);
    if (m_scrollBar) {
        // Runs from 1 at the top to 0 at the end; a list that has nothing to scroll gets 1, which
        // also avoids dividing by zero.
        const float ratio = topY() < 0 ? std::clamp(y / topY(), -kBarOvershoot, 1 + kBarOvershoot) : 1;
        const float barHeight = m_scrollBar->getContentSize().height;
        m_scrollBar->setPositionY(m_shape.viewport.minY() + barHeight / 2 +
                                  ratio * (m_shape.viewport.size.height - barHeight));
    }
    if (m_recycler && m_shape.rowHeight > 0) {
        // The inverse of `anchorOf`, for a height in the window. At the top of the example, 480
        // gives -1.3 and 0 gives 8.3, so a margin of 10 asks for rows -11 to 18.
        const auto rowAt = [&](float windowY) {
            return (y + m_origin.y - windowY) / m_shape.rowHeight * float(m_shape.columns) - float(m_pool.firstRow);
        };
        m_recycler->cover(static_cast<int>(rowAt(engine::winSize().height) - float(m_pool.margin)),
                          static_cast<int>(rowAt(0) + float(m_pool.margin)));
    }
}
