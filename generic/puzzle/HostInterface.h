// The host's static methods as the JNI layer looks them up: class path, method name and JNI
// signature of each, named once here.
#pragma once

struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

namespace host_interface {

constexpr const char* kPuzzleActivityClass = "com/vantorgames/generic/GenPuzzleActivity";
constexpr const char* kAppUtilsClass = "com/vantorgames/generic/GenAppUtils";
constexpr const char* kNativeBitmapClass = "com/vantorgames/generic/GenNativeBitmap";

// The puzzle activity: change codes, navigation and the cursor tip.
constexpr HostMethod kOnNativePuzzleChanged{kPuzzleActivityClass, "onNativePuzzleChanged", "(I)V"};
constexpr HostMethod kOnNativeAlertCursorTip{kPuzzleActivityClass, "onNativeAlertCursorTip", "()V"};
constexpr HostMethod kOnNativeExitPuzzle{kPuzzleActivityClass, "onNativeExitPuzzle", "()V"};
constexpr HostMethod kOnNativePlayPrevPuzzle{kPuzzleActivityClass, "onNativePlayPrevPuzzle", "()V"};
constexpr HostMethod kOnNativePlayNextPuzzle{kPuzzleActivityClass, "onNativePlayNextPuzzle", "()V"};
constexpr HostMethod kGetNativeDeviceOrientation{kPuzzleActivityClass, "getNativeDeviceOrientation",
                                                 "()I"};
constexpr HostMethod kGetNativeLocalizedString{kPuzzleActivityClass, "getNativeLocalizedString",
                                               "(Ljava/lang/String;)Ljava/lang/String;"};

// The app utilities: family name, device facts, toasts, strings, the language and the assets.
constexpr HostMethod kGetFamilyName{kAppUtilsClass, "getFamilyName", "()Ljava/lang/String;"};
constexpr HostMethod kIsDeviceTablet{kAppUtilsClass, "isDeviceTablet", "()Z"};
constexpr HostMethod kToastMessage{kAppUtilsClass, "toastMessage", "(Ljava/lang/String;)V"};
constexpr HostMethod kGetLocalizedString{kAppUtilsClass, "getLocalizedString",
                                         "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr HostMethod kGetDeviceDensity{kAppUtilsClass, "getDeviceDensity", "()F"};
constexpr HostMethod kGetDeviceSize{kAppUtilsClass, "getDeviceSize", "()Landroid/graphics/Point;"};
// The language of the device's locale, such as "de".
constexpr HostMethod kGetCurrentLanguage{kAppUtilsClass, "getCurrentLanguage",
                                         "()Ljava/lang/String;"};
// An asset's bytes as the host keeps them (on a device, in its package); null for none.
constexpr HostMethod kGetAssetBytes{kAppUtilsClass, "getAssetBytes", "(Ljava/lang/String;)[B"};
// The fields of the android.graphics.Point that getDeviceSize returns.
constexpr const char* kDeviceSizeFieldX = "x";
constexpr const char* kDeviceSizeFieldY = "y";
constexpr const char* kDeviceSizeFieldType = "I";

// The bitmap painter: each method draws and hands the pixels back before it returns.
constexpr HostMethod kCreateBitmapForText{kNativeBitmapClass, "createBitmapForText",
                                          "(Ljava/lang/String;Ljava/lang/String;IIIIFFFFFFFF)V"};
constexpr HostMethod kCreateBitmapCharCenteredInRectFillStroke{
    kNativeBitmapClass, "createBitmapCharCenteredInRectFillStroke",
    "(Ljava/lang/String;Ljava/lang/String;IIFFFFFFFFI)V"};
constexpr HostMethod kCreateRoundedRectBitmapFillStroke{
    kNativeBitmapClass, "createRoundedRectBitmapFillStroke", "(FFIIFFFFFFFFF)V"};
constexpr HostMethod kCreateRoundedRectBitmapFillStrokeAlt{
    kNativeBitmapClass, "createRoundedRectBitmapFillStrokeAlt", "(FFIIFFFFFFFFF)V"};
constexpr HostMethod kCreateCircleBitmapFillStroke{
    kNativeBitmapClass, "createCircleBitmapFillStroke", "(FIIFFFFFFFFF)V"};
constexpr HostMethod kCreateCircleBitmapGradient{kNativeBitmapClass, "createCircleBitmapGradient",
                                                 "(FIIFFFFFFFFF)V"};
constexpr HostMethod kCreateXBitmapStroke{kNativeBitmapClass, "createXBitmapStroke", "(FIIFFFFF)V"};
constexpr HostMethod kCreateStarBitmapFillStroke{kNativeBitmapClass, "createStarBitmapFillStroke",
                                                 "(IIFFFF)V"};
constexpr HostMethod kCreateLineBitmapStroke{kNativeBitmapClass, "createLineBitmapStroke",
                                             "(IIFFFFFFFFF)V"};
constexpr HostMethod kCreateLineBitmapStrokeAlt{kNativeBitmapClass, "createLineBitmapStrokeAlt",
                                                "(IIFFFFFFFFF)V"};
constexpr HostMethod kCreateDrawableBitmap{kNativeBitmapClass, "createDrawableBitmap",
                                           "(Ljava/lang/String;Z)V"};

// Every method, for the JNI layer's look-up at load time and for tests.
constexpr HostMethod kAllMethods[] = {
    kOnNativePuzzleChanged,
    kOnNativeAlertCursorTip,
    kOnNativeExitPuzzle,
    kOnNativePlayPrevPuzzle,
    kOnNativePlayNextPuzzle,
    kGetNativeDeviceOrientation,
    kGetNativeLocalizedString,
    kGetFamilyName,
    kIsDeviceTablet,
    kToastMessage,
    kGetLocalizedString,
    kGetDeviceDensity,
    kGetDeviceSize,
    kGetCurrentLanguage,
    kGetAssetBytes,
    kCreateBitmapForText,
    kCreateBitmapCharCenteredInRectFillStroke,
    kCreateRoundedRectBitmapFillStroke,
    kCreateRoundedRectBitmapFillStrokeAlt,
    kCreateCircleBitmapFillStroke,
    kCreateCircleBitmapGradient,
    kCreateXBitmapStroke,
    kCreateStarBitmapFillStroke,
    kCreateLineBitmapStroke,
    kCreateLineBitmapStrokeAlt,
    kCreateDrawableBitmap,
};

}  // namespace host_interface
