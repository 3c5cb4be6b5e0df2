/*
 * Keeps weak references to a row's nodes and shifts them together when the row's anchor changes.
 */
#include "Layer/Common/RowEntry.h"

Layout RowEntry::layout() {
    // Needs an earlier `attach`, which fills `m_listLayout`.
    Layout layout = m_listLayout->at(m_anchor);
    layout.m_entry = this;
    return layout;
}

void RowEntry::adopt(engine::Node* node) {
    // Drops nodes that have died, so the list does not keep growing.
    std::erase_if(m_nodes, [](const engine::Node* known) { return !known; });
    m_nodes.emplace_back(node);
}

void RowEntry::moveTo(engine::Point anchor) {
    // Offsets survive: a node at 110 with its anchor at 100 goes to 210 for an anchor at 200.
    for (engine::Node* node : m_nodes)
        if (node)
            node->setPosition(node->getPosition() - m_anchor + anchor);
    m_anchor = anchor;
}
