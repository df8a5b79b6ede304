// sample_net_echo: the framework's packet client. The scene (template Samples/NetEcho) has a
// status line, a Send button and the list of answers. Every tap sends one packet (message id 1:
// a count and a text) through SNetMgr; the echo server sends it back and the answer is shown.
//
//   sample_echo_server &                               (prints its port)
//   LUMBRA_ECHO_PORT=N sample_net_echo                 (a window; tap Send)
//   LUMBRA_ECHO_PORT=N sample_net_echo --headless --frames 1800
//
// LUMBRA_ECHO_HOST (default 127.0.0.1) and LUMBRA_ECHO_PORT (default 47800) say where the server
// is. Headless, the sample taps Send itself through the real pointer path three times once
// connected, and quits when the three answers are in; a run that ends without them logs an
// error, which fails it.

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/samples/FrameworkSample.h"
#include "app/samples/SampleTaps.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/log/Log.h"
#include "framework/net/SNetMgr.h"
#include "framework/scene/StageExtend.h"

namespace {

using TrellEngine::Log;
using TrellEngine::StageExtend;
using TrellEngine::Net::SNetMgr;
using TrellEngine::Net::SReadPacket;
using TrellEngine::Net::SWritePacket;

constexpr std::int16_t kEchoId = 1;
constexpr int kHeadlessTaps = 3;
constexpr std::int64_t kHeadlessFrames = 1800;  // taps are planned up to here (30 s at 60 a second)

std::string EnvOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// Connects at set-up, sends a packet per tap on Send, shows the status and the answers.
class EchoClient : public Stage::Component {
public:
    int Sent() const { return _sent; }
    int Answers() const { return _answers; }

protected:
    void OnSetUp() override {
        Stage::SceneObject* canvas = StageExtend::GetChildByName(&Owner(), "Canvas");
        _status = StageExtend::GetTextByName(canvas, "Lab_Status");
        _list = StageExtend::GetTextByName(canvas, "Lab_Answers");
        Stage::Ref<EchoClient> self(this);
        StageExtend::GetButtonByName(canvas, "Btn_Send")->OnClick().AddListener([self] {
            if (EchoClient* live = self.Get()) live->Send();
        });
        SNetMgr::ReceiveCallBack = [self](SReadPacket& packet) {
            if (EchoClient* live = self.Get()) live->Show(packet);
        };
        const std::string host = EnvOr("LUMBRA_ECHO_HOST", "127.0.0.1");
        const int port = std::atoi(EnvOr("LUMBRA_ECHO_PORT", "47800").c_str());
        _address = fmt::format("{}:{}", host, port);
        // The callback runs on the socket's completion thread: it only raises a flag.
        SNetMgr::Connect(host, port, [flag = _attemptEnded] { flag->store(true); });
    }

    void OnFrame() override {
        const bool connected = SNetMgr::Client().IsConnect();
        if (Stage::Text* status = _status.Get())
            status->SetText(connected               ? "connected to " + _address
                            : _attemptEnded->load() ? "no server at " + _address
                                                    : "connecting to " + _address + "...");
    }

    void OnTearDown() override { SNetMgr::ReceiveCallBack = nullptr; }

private:
    void Send() {
        SWritePacket packet(kEchoId);
        packet.WriteInt(++_sent);
        packet.WriteString(fmt::format("tap {}", _sent));
        SNetMgr::SendMessage(packet);
    }

    void Show(SReadPacket& packet) {
        packet.RewindToBody();
        const std::int32_t count = packet.ReadInt();
        const std::string text = packet.ReadString();
        ++_answers;
        _lines = fmt::format("#{} id {} \"{}\"\n", count, packet.MesgId(), text) + _lines;
        if (Stage::Text* list = _list.Get()) list->SetText(_lines);
    }

    Stage::Ref<Stage::Text> _status, _list;
    std::string _address, _lines;
    std::shared_ptr<std::atomic<bool>> _attemptEnded = std::make_shared<std::atomic<bool>>(false);
    int _sent = 0, _answers = 0;
};

/// Headless only: taps Send through the pointer path, every few frames while connected, until
/// three packets went out; quits once their answers are in.
void TapWhenConnected(Stage::Engine& engine, Stage::SceneObject* root, EchoClient* client) {
    Stage::Ref<EchoClient> live(client);
    Stage::Ref<Stage::UiRect> button(
        StageExtend::GetRectTransform(StageExtend::GetChildByName(root, "Btn_Send")));
    std::vector<Lumbra::Samples::SampleTap> taps;
    for (std::int64_t frame = 4; frame < kHeadlessFrames; frame += 4) {
        auto pressed = std::make_shared<bool>(false);
        taps.push_back({frame, [&engine, frame, pressed, live, button]() -> const Stage::UiRect* {
                            if (engine.FrameCount() == frame) {  // the press decides; the release follows it
                                const EchoClient* c = live.Get();
                                *pressed = c && SNetMgr::Client().IsConnect() && c->Sent() < kHeadlessTaps;
                            }
                            return *pressed ? button.Get() : nullptr;
                        }});
    }
    Lumbra::Samples::InstallSampleTaps(
        engine, Stage::Ref<Stage::Camera>(StageExtend::GetChildByName(root, "Camera")->Get<Stage::Camera>()),
        std::move(taps));
    engine.AddSystem(Stage::FramePhase::Input, [&engine, live] {
        if (const EchoClient* c = live.Get(); c && c->Answers() >= kHeadlessTaps) engine.Quit();
    });
}

/// Fails a headless run that ends before the answers came back.
class AnswerCheck : public Stage::Component {
protected:
    void OnApplicationQuit() override {
        const EchoClient* client = Owner().Get<EchoClient>();
        if (client && client->Answers() < kHeadlessTaps)
            Log::Error(
                fmt::format("sample_net_echo: {} of {} answers came back", client->Answers(), kHeadlessTaps));
    }
};

void Build(Stage::Engine& engine) {
    Stage::SceneObject* root = Lumbra::Samples::SpawnTemplate("Samples/NetEcho");
    auto* client = root->AddComponent<EchoClient>();
    if (!engine.Headless()) return;
    root->AddComponent<AnswerCheck>();
    TapWhenConnected(engine, root, client);
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_net_echo", Build);
}
