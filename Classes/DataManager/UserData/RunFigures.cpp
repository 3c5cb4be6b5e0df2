/*
 * Routes each figure by its id and set: live gold and scores pass through DataCipher as strings,
 * while the others, and the whole end set, are plain integers.
 */
#include "DataManager/UserData/RunFigures.h"

#include "DataManager/UserData/DataCipher.h"

namespace {

// For these three ids the live slot in m_sets stays 0, so reading it directly would miss the
// figure.
bool isScrambled(BasicStat id, bool endSet) {
    return !endSet && (id == BasicStat::Gold || id == BasicStat::FinalScore || id == BasicStat::UnitScore);
}

} // namespace

int RunFigures::getBasicStat(BasicStat id, bool endSet) const {
    const auto index = static_cast<std::size_t>(id);
    return isScrambled(id, endSet) ? DataCipher::decryptInteger(m_scrambled[index]) : m_sets[endSet][index];
}

void RunFigures::setBasicStat(int value, BasicStat id, bool endSet) {
    const auto index = static_cast<std::size_t>(id);
    if (isScrambled(id, endSet))
        m_scrambled[index] = DataCipher::encryptInteger(value);
    else
        m_sets[endSet][index] = value;
}

void RunFigures::addBasicStat(int value, BasicStat id, bool endSet) {
    setBasicStat(getBasicStat(id, endSet) + value, id, endSet);
}
