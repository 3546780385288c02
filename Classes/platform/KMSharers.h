#pragma once

// Saving and sharing pictures through the Java side. Static members only; the members that
// do nothing complete the interface the scenes call.
class KMSharers {
public:
    KMSharers() = delete;

    // The platform share sheet with a text and a picture.
    static void showNativeShareUI(const char* text, const char* path);
    static void hideActivity();
    static void pictureDidSave(int result);
    static void saveToAlbumWithFile(const char* path);
    static void shareByEmailWithFile(const char* path);
    static void showPickPhotoWindow();
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    static bool isSupportNativeShare();
    static void showActivity(const char* text);
    static void shareToTwitterWithFile(const char* path);
    static void shareToFaceBookWithFile(const char* path);
    static void photoIsPickedWithPath(const char* path);
    static void photoIsPickedWithData(const void* data, unsigned size);
};
