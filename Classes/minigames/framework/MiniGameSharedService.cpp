/*
 * Creates the shared service on first request and manages its reference to the prize record.
 */
#include "minigames/framework/MiniGameSharedService.h"

#include "minigames/framework/MiniGamePropInfo.h"

MiniGameSharedService* MiniGameSharedService::m_pInstance = nullptr;

MiniGameSharedService* MiniGameSharedService::getGameInstance() {
    if (!m_pInstance)
        m_pInstance = new MiniGameSharedService();
    return m_pInstance;
}

void MiniGameSharedService::setPropInfoNode(MiniGamePropInfo* node) {
    // Retaining before releasing keeps the record alive when the same one is set again.
    if (node)
        node->retain();
    if (propInfoNode)
        propInfoNode->release();
    propInfoNode = node;
}
