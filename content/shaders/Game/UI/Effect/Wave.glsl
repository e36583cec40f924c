// A ring of ripples over a camera's picture. Distances are in heights of the picture.
uniform float _distanceFactor, _timeFactor, _totalFactor, _waveWidth, _curWaveDis;
uniform vec4 _startPos;

vec4 Shade(vec2 uv, vec4 color) {
    vec2 size = vec2(textureSize(picture, 0));
    vec2 stretch = vec2(size.x / size.y, 1.0);
    vec2 away = (uv - vec2(_startPos.x, 1.0 - _startPos.y)) * stretch;
    float radius = max(length(away), 0.0001);
    float inRing = max(1.0 - abs(_curWaveDis - radius) / max(_waveWidth, 0.0001), 0.0);
    float phase = radius * _distanceFactor + time * _timeFactor;
    float strength = _totalFactor * inRing;

    vec4 seen = MainTexture(uv + away / radius / stretch * sin(phase) * strength * 0.01);
    seen.rgb *= 1.0 + 0.07 * cos(phase) * strength;
    return seen * color;
}
