// The two doors through which the Java part starts the game.

#include "Android/JavaText.h"
#include "Android/JavaVm.h"
#include "GameApplication.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    ov::setJavaVm(vm);
    if (void* env = nullptr; vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK)
        ov::prepareJavaText(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_4;
}

/// Called each time the drawing surface is created.
extern "C" JNIEXPORT void JNICALL Java_com_orvane_quenfall_Renderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                               jint height) {
    if (engine::Application::current()) {
        // All that lived on the GPU went with the old surface.
        engine::Renderer::instance().reload();
        engine::NotificationCenter::instance().post("event_come_to_foreground");
        return;
    }
    engine::Director::instance().getView().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    static GameApplication application;
    application.run();
}
