#!/usr/bin/python3
"""Writes the default separation models: a centre-channel estimate in ONNX form.

Both graphs take and give float32 [2, num_splits, 512, 1024]: the STFT magnitudes of the
left and right channel (512 frames of 1024 bins of a 4096-point transform at 44.1 kHz).
The vocals graph keeps what both channels share (the smaller of the two magnitudes),
weighted toward the voice band; the accompaniment graph keeps the rest of each channel.
The engine turns the two into masks v^2 / (v^2 + a^2) and a^2 / (v^2 + a^2), so the
two stems always add up to the mix.

Usage: make_models.py OUTPUT_FOLDER
"""
import math
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

SAMPLE_RATE = 44100
FFT_SIZE = 4096
BINS = 1024
FRAMES = 512
OPSET = 13


def voice_band_weights():
    """1 over roughly 150 Hz .. 6 kHz, falling off smoothly (in octaves) outside it."""
    weights = np.zeros(BINS, dtype=np.float32)
    for k in range(BINS):
        hz = k * SAMPLE_RATE / FFT_SIZE
        if hz <= 0:
            weights[k] = 0.0
            continue
        if hz < 150.0:
            octaves = math.log2(150.0 / hz)
        elif hz > 6000.0:
            octaves = math.log2(hz / 6000.0)
        else:
            octaves = 0.0
        weights[k] = math.exp(-1.5 * octaves * octaves)
    return weights


def shared_magnitude_nodes():
    """Nodes that turn 'x' [2, S, 512, 1024] into 'shared' [1, S, 512, 1024]."""
    return [
        helper.make_node("Split", ["x", "split_sizes"], ["left", "right"], axis=0),
        helper.make_node("Min", ["left", "right"], ["common"]),
        helper.make_node("Mul", ["common", "voice_weights"], ["shared"]),
    ]


def initializers():
    return [
        numpy_helper.from_array(np.array([1, 1], dtype=np.int64), "split_sizes"),
        numpy_helper.from_array(voice_band_weights(), "voice_weights"),
        numpy_helper.from_array(np.array([1e-6], dtype=np.float32), "floor"),
    ]


def io_values():
    shape = [2, "num_splits", FRAMES, BINS]
    return (helper.make_tensor_value_info("x", TensorProto.FLOAT, shape),
            helper.make_tensor_value_info("y", TensorProto.FLOAT, shape))


def vocals_graph():
    nodes = shared_magnitude_nodes() + [
        # The same estimate for both channels: a centred source sits equally in each.
        helper.make_node("Concat", ["shared", "shared"], ["y"], axis=0),
    ]
    x, y = io_values()
    return helper.make_graph(nodes, "ov_vocals", [x], [y], initializers())


def accompaniment_graph():
    nodes = shared_magnitude_nodes() + [
        helper.make_node("Sub", ["x", "shared"], ["rest"]),
        # Never exactly zero, so silent bins still get a defined mask (all accompaniment).
        helper.make_node("Max", ["rest", "floor"], ["y"]),
    ]
    x, y = io_values()
    return helper.make_graph(nodes, "ov_accompaniment", [x], [y], initializers())


def save(graph, path, metadata):
    model = helper.make_model(graph, producer_name="orvelle",
                              opset_imports=[helper.make_opsetid("", OPSET)])
    model.ir_version = 8
    for key, value in metadata.items():
        entry = model.metadata_props.add()
        entry.key = key
        entry.value = value
    onnx.checker.check_model(model)
    tmp = path + ".part"
    onnx.save(model, tmp)
    os.replace(tmp, path)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make_models.py OUTPUT_FOLDER\n")
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    # The engine reads the model type and stem count from the vocals model only.
    metadata = {"model_type": "spleeter", "stems": "2", "sample_rate": str(SAMPLE_RATE),
                "comment": "Orvelle centre-channel estimate"}
    save(vocals_graph(), os.path.join(folder, "vocals.fp16.onnx"), metadata)
    save(accompaniment_graph(), os.path.join(folder, "accompaniment.fp16.onnx"), {})
    return 0


if __name__ == "__main__":
    sys.exit(main())
