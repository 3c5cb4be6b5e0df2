#pragma once

#include "Layer/Common/Layout.h"

/// The nodes of one visible row of a recycled list. A screen derives a struct with pointers to those that it refills;
/// whatever was added through `layout()` moves along when the entry is bound to another row.
class RowEntry : public engine::Object {
public:
    /// Adds to the list, at the row's anchor plus the element's "offset".
    Layout layout();
    engine::Point getAnchor() const { return m_anchor; }

    /// Has a node of the list that was added by hand move with the row.
    void adopt(engine::Node* node);

    /// For the list: `listLayout` adds to it.
    void attach(const Layout& listLayout) { m_listLayout = listLayout; }
    void moveTo(engine::Point anchor);

private:
    std::optional<Layout> m_listLayout;
    engine::Point m_anchor;
    std::vector<engine::WeakRef<engine::Node>> m_nodes;
};
