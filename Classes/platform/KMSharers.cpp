/*
 * Hands saving, sharing, photo picking and the loading indicator straight to the Java bridge,
 * while the members with empty bodies ignore their arguments.
 */
#include "platform/KMSharers.h"

#include "platform/KMJniBridge.h"

void KMSharers::showNativeShareUI(const char* text, const char* path) {
    showNativeShareUIJNI(text, path);
}

void KMSharers::hideActivity() {}

// Reached on the game loop from the PubShareService native; the result is dropped here.
void KMSharers::pictureDidSave(int) {}

void KMSharers::saveToAlbumWithFile(const char* path) {
    saveToAlbumWithFileJNI(path);
}

void KMSharers::shareByEmailWithFile(const char* path) {
    shareByEmailWithFileJNI(path);
}

void KMSharers::showPickPhotoWindow() {
    showPickPhotoWindowJNI();
}

void KMSharers::showLoadingIndicator() {
    showLoadingIndicatorJNI();
}

void KMSharers::hideLoadingIndicator() {
    hideLoadingIndicatorJNI();
}

// Answers from a constant without asking Java, so true does not promise that showNativeShareUI
// will get through.
bool KMSharers::isSupportNativeShare() {
    return true;
}

void KMSharers::showActivity(const char*) {}

void KMSharers::shareToTwitterWithFile(const char*) {}

void KMSharers::shareToFaceBookWithFile(const char*) {}

void KMSharers::photoIsPickedWithPath(const char*) {}

void KMSharers::photoIsPickedWithData(const void*, unsigned) {}
