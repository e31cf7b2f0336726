// Wave files of the sound cues: any bytes through the wave loader, converted to the format
// of a usual device.

#include "check.h"
#include "platform/sdl_services.h"

#include <SDL.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AudioFormat device{44100, AUDIO_S16SYS, 2};
    const auto samples =
        waveToDevice(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), device);
    if (samples) {
        // MaxWaveSeconds of sound at the device's rate, and a little for the resampler.
        const size_t most = size_t(device.freq) * 4 * MaxWaveSeconds + 64 * 1024;
        FUZZ_CHECK(samples->size() <= most);
        FUZZ_CHECK(samples->size() % 4 == 0);
    }
    return 0;
}
