<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CadenceTable</name>
    <message>
        <source>Perfect (V-I)</source>
        <translation>Perfecta (V-I)</translation>
    </message>
    <message>
        <source>Plagal (IV-I)</source>
        <translation>Plagal (IV-I)</translation>
    </message>
    <message>
        <source>Half (ending on V)</source>
        <translation>Semicadencia (termina en V)</translation>
    </message>
    <message>
        <source>Deceptive (V-vi)</source>
        <translation>Rota (V-vi)</translation>
    </message>
    <message>
        <source>I-IV-V-I</source>
        <translation>I-IV-V-I</translation>
    </message>
    <message>
        <source>I-vi-IV-V</source>
        <translation>I-vi-IV-V</translation>
    </message>
    <message>
        <source>ii-V-I</source>
        <translation>ii-V-I</translation>
    </message>
    <message>
        <source>I-V-vi-IV</source>
        <translation>I-V-vi-IV</translation>
    </message>
</context>
<context>
    <name>ChordTable</name>
    <message>
        <source>maj</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>min</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>maj7</source>
        <translation>maj7</translation>
    </message>
    <message>
        <source>min7</source>
        <translation>m7</translation>
    </message>
    <message>
        <source>sus4</source>
        <translation>sus4</translation>
    </message>
    <message>
        <source>7sus4</source>
        <translation>7sus4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>min6</source>
        <translation>m6</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>min9</source>
        <translation>m9</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>dism.</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>aum.</translation>
    </message>
    <message>
        <source>maj9</source>
        <translation>maj9</translation>
    </message>
    <message>
        <source>7-5</source>
        <translation>7-5</translation>
    </message>
    <message>
        <source>7+5</source>
        <translation>7+5</translation>
    </message>
    <message>
        <source>7+9</source>
        <translation>7+9</translation>
    </message>
    <message>
        <source>7-9</source>
        <translation>7-9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Melody</source>
        <translation>Melodía</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadencias</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sing it back</source>
        <translation>Cantar</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit from Ordano %1?</source>
        <translation>¿Salir de Ordano %1?</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Test: press New to hear a melody, then play it back on the keys.</source>
        <translation>Prueba: pulsa «Nueva» para oír una melodía y luego tócala en las teclas.</translation>
    </message>
    <message>
        <source>Play the keys freely, or press New to hear a melody and Reveal to see its notes.</source>
        <translation>Toca libremente las teclas, o pulsa «Nueva» para una melodía y «Mostrar» para ver sus notas.</translation>
    </message>
    <message>
        <source>Which notes were they? Try them on the keys; Repeat plays the melody again, Reveal shows it.</source>
        <translation>¿Qué notas eran? Pruébalas en las teclas; «Repetir» vuelve a tocar la melodía, «Mostrar» la muestra.</translation>
    </message>
    <message>
        <source>Play the note you heard on its key. Repeat plays it again.</source>
        <translation>Toca la nota que oíste en su tecla. «Repetir» la vuelve a tocar.</translation>
    </message>
    <message>
        <source>Play the %1 notes you heard on the keys, in order. Repeat plays the melody again.</source>
        <translation>Toca en orden en las teclas las %1 notas que oíste. «Repetir» vuelve a tocar la melodía.</translation>
    </message>
    <message>
        <source>Right! Repeat plays it again with its keys lit up. New plays the next melody.</source>
        <translation>¡Correcto! «Repetir» la vuelve a tocar iluminando sus teclas. «Nueva» toca la siguiente melodía.</translation>
    </message>
    <message>
        <source>It was %1, you played %2. Repeat plays it with its keys lit up; the keys now play your notes.</source>
        <translation>Era %1, tocaste %2. «Repetir» la toca iluminando sus teclas; ahora las teclas tocan tus notas.</translation>
    </message>
    <message>
        <source>Press the play button beside an interval to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Pulsa el botón de reproducir junto a un intervalo para oírlo, o «Nueva» para uno al azar y «Mostrar» para su nombre.</translation>
    </message>
    <message>
        <source>Test: press New to hear an interval, then answer with the play button beside its name.</source>
        <translation>Prueba: pulsa «Nueva» para oír un intervalo y responde con el botón de reproducir junto a su nombre.</translation>
    </message>
    <message>
        <source>Which interval was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>¿Qué intervalo era? Compara con los botones de reproducir; «Repetir» lo vuelve a tocar, «Mostrar» lo nombra.</translation>
    </message>
    <message>
        <source>Which interval was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>¿Qué intervalo era? Responde con el botón de reproducir junto a su nombre. «Repetir» lo vuelve a tocar.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each interval on this root to compare. New asks the next.</source>
        <translation>Correcto, era «%1». Ahora los botones de reproducir tocan cada intervalo sobre esta fundamental para comparar. «Nueva» pregunta la siguiente.</translation>
    </message>
    <message>
        <source>It was %1, not %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>Era «%1», no «%2». Toca ambos con sus botones de reproducir para oír la diferencia. «Nueva» pregunta la siguiente.</translation>
    </message>
    <message>
        <source>Press the play button beside a chord to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Pulsa el botón de reproducir junto a un acorde para oírlo, o «Nueva» para uno al azar y «Mostrar» para su nombre.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its name.</source>
        <translation>Prueba: pulsa «Nueva» para oír un acorde y responde con el botón de reproducir junto a su nombre.</translation>
    </message>
    <message>
        <source>Which chord was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>¿Qué acorde era? Compara con los botones de reproducir; «Repetir» lo vuelve a tocar, «Mostrar» lo nombra.</translation>
    </message>
    <message>
        <source>Which chord was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>¿Qué acorde era? Responde con el botón de reproducir junto a su nombre. «Repetir» lo vuelve a tocar.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each chord on this root to compare. New asks the next.</source>
        <translation>Correcto, era «%1». Ahora los botones de reproducir tocan cada acorde sobre esta fundamental para comparar. «Nueva» pregunta la siguiente.</translation>
    </message>
    <message>
        <source>Press the play button beside a scale to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Pulsa el botón de reproducir junto a una escala para oírla, o «Nueva» para una al azar y «Mostrar» para su nombre.</translation>
    </message>
    <message>
        <source>Test: press New to hear a scale, then answer with the play button beside its name.</source>
        <translation>Prueba: pulsa «Nueva» para oír una escala y responde con el botón de reproducir junto a su nombre.</translation>
    </message>
    <message>
        <source>Which scale was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>¿Qué escala era? Compara con los botones de reproducir; «Repetir» la vuelve a tocar, «Mostrar» la nombra.</translation>
    </message>
    <message>
        <source>Which scale was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>¿Qué escala era? Responde con el botón de reproducir junto a su nombre. «Repetir» la vuelve a tocar.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each scale on this root to compare. New asks the next.</source>
        <translation>Correcto, era «%1». Ahora los botones de reproducir tocan cada escala sobre esta fundamental para comparar. «Nueva» pregunta la siguiente.</translation>
    </message>
    <message>
        <source>It was %1; it counts as wrong. Try again lets you answer it once more, New asks the next.</source>
        <translation>Era %1; cuenta como error. «Otra vez» te deja responder de nuevo, «Nueva» hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Once more: answer it again. This answer is not counted; the first one was.</source>
        <translation>Otra vez: responde de nuevo. Esta respuesta no se cuenta; la primera sí.</translation>
    </message>
    <message>
        <source>The question before was left unanswered: it counts as skipped.</source>
        <translation>La pregunta anterior quedó sin respuesta: cuenta como saltada.</translation>
    </message>
    <message>
        <source>Press the play button beside an inversion to hear it, or New for a random chord and Reveal to name its inversion.</source>
        <translation>Pulsa el botón de reproducir junto a una inversión para oírla, o «Nueva» para un acorde al azar y «Mostrar» para su inversión.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its inversion.</source>
        <translation>Prueba: pulsa «Nueva» para oír un acorde y responde con el botón de reproducir junto a su inversión.</translation>
    </message>
    <message>
        <source>Which inversion was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>¿Qué inversión era? Compara con los botones de reproducir; «Repetir» la vuelve a tocar, «Mostrar» la nombra.</translation>
    </message>
    <message>
        <source>Which inversion was it? Answer with the play button beside its name, or play its bass note on a MIDI keyboard. Repeat plays it again.</source>
        <translation>¿Qué inversión era? Responde con el botón de reproducir junto a su nombre, o toca su nota del bajo en un teclado MIDI. «Repetir» la vuelve a tocar.</translation>
    </message>
    <message>
        <source>Press the play button beside a cadence or progression to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Pulsa el botón de reproducir junto a una cadencia o progresión para oírla, o «Nueva» para una al azar y «Mostrar» para su nombre.</translation>
    </message>
    <message>
        <source>Test: press New to hear a progression, then answer with the play button beside its name.</source>
        <translation>Prueba: pulsa «Nueva» para oír una progresión y responde con el botón de reproducir junto a su nombre.</translation>
    </message>
    <message>
        <source>Which was it? Compare with the play buttons; Repeat plays it again, Reveal names its chords.</source>
        <translation>¿Qué era? Compara con los botones de reproducir; «Repetir» lo vuelve a tocar, «Mostrar» nombra sus acordes.</translation>
    </message>
    <message>
        <source>Which was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>¿Qué era? Responde con el botón de reproducir junto a su nombre. «Repetir» lo vuelve a tocar.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each one in this key to compare. New asks the next.</source>
        <translation>Correcto, era «%1». Ahora los botones de reproducir tocan cada una en esta tonalidad para comparar. «Nueva» pregunta la siguiente.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each inversion of this chord to compare. New asks the next.</source>
        <translation>Correcto, era «%1». Ahora los botones de reproducir tocan cada inversión de este acorde para comparar. «Nueva» pregunta la siguiente.</translation>
    </message>
    <message>
        <source>Press the play button beside a note value to hear a bar of it, or New for a rhythm: after the count-in, tap it back.</source>
        <translation>Pulsa el botón de reproducir junto a una figura para oír un compás de ella, o Nuevo para un ritmo: tras la cuenta previa, repítelo con golpes.</translation>
    </message>
    <message>
        <source>Test: press New to hear a rhythm after a bar of count-in, then tap it back after the second count-in.</source>
        <translation>Prueba: pulsa Nuevo para oír un ritmo tras un compás de cuenta previa y repítelo con golpes tras la segunda cuenta.</translation>
    </message>
    <message>
        <source>Tap it back after the count-in on Space, a letter key, the pad or a MIDI key; Repeat plays it again, Reveal shows it.</source>
        <translation>Repítelo tras la cuenta previa con Espacio, una tecla de letra, el panel o una tecla MIDI; Repetir lo toca de nuevo, Revelar lo muestra.</translation>
    </message>
    <message>
        <source>Tap the rhythm back after the count-in on Space, a letter key, the pad or a MIDI key. Repeat plays it again.</source>
        <translation>Repite el ritmo tras la cuenta previa con Espacio, una tecla de letra, el panel o una tecla MIDI. Repetir lo toca de nuevo.</translation>
    </message>
    <message>
        <source>Right: %1, all tapped in time. Repeat plays it with your taps; New plays the next.</source>
        <translation>Correcto: %1, todas a tiempo. Repetir lo toca con tus golpes; Nuevo toca el siguiente.</translation>
    </message>
    <message>
        <source>%1: %2. The picture shows where each tap fell; Repeat plays it with your taps.</source>
        <translation>%1: %2. La imagen muestra dónde cayó cada golpe; Repetir lo toca con tus golpes.</translation>
    </message>
    <message>
        <source>Press New to hear a note and sing the interval named above or below it; the needle shows how close you are.</source>
        <translation>Pulsa Nuevo para oír una nota y canta el intervalo nombrado por encima o por debajo; la aguja muestra lo cerca que estás.</translation>
    </message>
    <message>
        <source>Test: press New to hear a note, then sing the interval named, held steady, into the microphone.</source>
        <translation>Prueba: pulsa Nuevo para oír una nota y canta el intervalo nombrado, sostenido, al micrófono.</translation>
    </message>
    <message>
        <source>Sing it and watch the needle; Repeat plays the note again, Reveal plays the note to sing.</source>
        <translation>Cántalo mirando la aguja; Repetir toca la nota de nuevo, Revelar toca la nota que cantar.</translation>
    </message>
    <message>
        <source>Sing the interval named and hold it steady. Repeat plays the note again.</source>
        <translation>Canta el intervalo nombrado y sostenlo. Repetir toca la nota de nuevo.</translation>
    </message>
    <message>
        <source>Right, that was %1. The play buttons now play each interval on this note. New asks the next.</source>
        <translation>Correcto, era %1. Los botones de reproducir tocan ahora cada intervalo sobre esta nota. Nuevo pregunta el siguiente.</translation>
    </message>
    <message>
        <source>The answer was %1; you sang %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>La respuesta era %1; cantaste %2. Toca ambos con sus botones para oír la diferencia. Nuevo pregunta el siguiente.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>0=Acoustic Grand Piano</source>
        <translation>0=Piano de cola acústico</translation>
    </message>
    <message>
        <source>1=Bright Acoustic Piano</source>
        <translation>1=Piano acústico brillante</translation>
    </message>
    <message>
        <source>2=Electric Grand Piano</source>
        <translation>2=Piano de cola eléctrico</translation>
    </message>
    <message>
        <source>3=Honky -tonk Piano</source>
        <translation>3=Piano honky-tonk</translation>
    </message>
    <message>
        <source>4=Rhodes Piano     </source>
        <translation>4=Piano Rhodes</translation>
    </message>
    <message>
        <source>5=Chorus Piano  </source>
        <translation>5=Piano chorus</translation>
    </message>
    <message>
        <source>6=Harpsi -chord</source>
        <translation>6=Clave</translation>
    </message>
    <message>
        <source>7=Clavinet</source>
        <translation>7=Clavinet</translation>
    </message>
    <message>
        <source>8=Celesta</source>
        <translation>8=Celesta</translation>
    </message>
    <message>
        <source>9=Glocken -spiel</source>
        <translation>9=Glockenspiel</translation>
    </message>
    <message>
        <source>10=Music Box</source>
        <translation>10=Caja de música</translation>
    </message>
    <message>
        <source>11=Vibra -phone</source>
        <translation>11=Vibráfono</translation>
    </message>
    <message>
        <source>12=Marimba</source>
        <translation>12=Marimba</translation>
    </message>
    <message>
        <source>13=Xylo -phone</source>
        <translation>13=Xilófono</translation>
    </message>
    <message>
        <source>14=Tubular Bells</source>
        <translation>14=Campanas tubulares</translation>
    </message>
    <message>
        <source>15=Dulcimer</source>
        <translation>15=Salterio</translation>
    </message>
    <message>
        <source>16=Hammond Organ</source>
        <translation>16=Órgano Hammond</translation>
    </message>
    <message>
        <source>17=Percuss. Organ</source>
        <translation>17=Órgano percusivo</translation>
    </message>
    <message>
        <source>18=Rock Organ</source>
        <translation>18=Órgano de rock</translation>
    </message>
    <message>
        <source>19=Church Organ</source>
        <translation>19=Órgano de iglesia</translation>
    </message>
    <message>
        <source>20=Reed Organ</source>
        <translation>20=Armonio</translation>
    </message>
    <message>
        <source>21=Accordion</source>
        <translation>21=Acordeón</translation>
    </message>
    <message>
        <source>22=Harmonica</source>
        <translation>22=Armónica</translation>
    </message>
    <message>
        <source>23=Tango Accordion</source>
        <translation>23=Bandoneón</translation>
    </message>
    <message>
        <source>24=Acoustic Guitar (nylon)</source>
        <translation>24=Guitarra clásica (nailon)</translation>
    </message>
    <message>
        <source>25=Acoustic Guitar (steel)         </source>
        <translation>25=Guitarra acústica (acero)</translation>
    </message>
    <message>
        <source>26=Electric Guitar (jazz)</source>
        <translation>26=Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <source>27=Electric Guitar (clean)</source>
        <translation>27=Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <source>28=Electric Guitar (muted)</source>
        <translation>28=Guitarra eléctrica (apagada)</translation>
    </message>
    <message>
        <source>29=Overdriven Guitar</source>
        <translation>29=Guitarra saturada</translation>
    </message>
    <message>
        <source>30=Distortion Guitar</source>
        <translation>30=Guitarra con distorsión</translation>
    </message>
    <message>
        <source>31=Guitar Harmonics</source>
        <translation>31=Armónicos de guitarra</translation>
    </message>
    <message>
        <source>32=Acoustic Bass</source>
        <translation>32=Bajo acústico</translation>
    </message>
    <message>
        <source>33=Electric Bass (finger)</source>
        <translation>33=Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>34=Electric Bass (pick)</source>
        <translation>34=Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>35=Fretless Bass</source>
        <translation>35=Bajo sin trastes</translation>
    </message>
    <message>
        <source>36=Slap Bass 1</source>
        <translation>36=Bajo slap 1</translation>
    </message>
    <message>
        <source>37=Slap Bass 2</source>
        <translation>37=Bajo slap 2</translation>
    </message>
    <message>
        <source>38=Synth Bass 1</source>
        <translation>38=Bajo sintetizado 1</translation>
    </message>
    <message>
        <source>39=Synth Bass 2</source>
        <translation>39=Bajo sintetizado 2</translation>
    </message>
    <message>
        <source>40=Violin</source>
        <translation>40=Violín</translation>
    </message>
    <message>
        <source>41=Viola</source>
        <translation>41=Viola</translation>
    </message>
    <message>
        <source>42=Cello</source>
        <translation>42=Violonchelo</translation>
    </message>
    <message>
        <source>43=Contra Bass</source>
        <translation>43=Contrabajo</translation>
    </message>
    <message>
        <source>44=Tremolo Strings</source>
        <translation>44=Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>45=Pizzicato Strings</source>
        <translation>45=Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>46=Orchestral Harp     </source>
        <translation>46=Arpa</translation>
    </message>
    <message>
        <source>47=Timpani</source>
        <translation>47=Timbales</translation>
    </message>
    <message>
        <source>48=String Ensemble 1</source>
        <translation>48=Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <source>49=String Ensemble 2</source>
        <translation>49=Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <source>50=Synth Strings 1</source>
        <translation>50=Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <source>51=Synth Strings 2</source>
        <translation>51=Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <source>52=Choir Aahs</source>
        <translation>52=Coro «Aah»</translation>
    </message>
    <message>
        <source>53=Voice Oohs</source>
        <translation>53=Voz «Ooh»</translation>
    </message>
    <message>
        <source>54=Synth Voice</source>
        <translation>54=Voz sintetizada</translation>
    </message>
    <message>
        <source>55=Orchestra Hit</source>
        <translation>55=Golpe de orquesta</translation>
    </message>
    <message>
        <source>56=Trumpet</source>
        <translation>56=Trompeta</translation>
    </message>
    <message>
        <source>57=Trombone </source>
        <translation>57=Trombón</translation>
    </message>
    <message>
        <source>58=Tuba</source>
        <translation>58=Tuba</translation>
    </message>
    <message>
        <source>59=Muted Trumpet</source>
        <translation>59=Trompeta con sordina</translation>
    </message>
    <message>
        <source>60=French Horn </source>
        <translation>60=Trompa</translation>
    </message>
    <message>
        <source>61=Brass Section</source>
        <translation>61=Sección de metales</translation>
    </message>
    <message>
        <source>62=Synth Brass 1</source>
        <translation>62=Metales sintetizados 1</translation>
    </message>
    <message>
        <source>63=Synth Brass 2</source>
        <translation>63=Metales sintetizados 2</translation>
    </message>
    <message>
        <source>64=Soprano Sax</source>
        <translation>64=Saxo soprano</translation>
    </message>
    <message>
        <source>65=Alto Sax</source>
        <translation>65=Saxo alto</translation>
    </message>
    <message>
        <source>66=Tenor Sax</source>
        <translation>66=Saxo tenor</translation>
    </message>
    <message>
        <source>67=Baritone Sax</source>
        <translation>67=Saxo barítono</translation>
    </message>
    <message>
        <source>68=Oboe</source>
        <translation>68=Oboe</translation>
    </message>
    <message>
        <source>69=English Horn</source>
        <translation>69=Corno inglés</translation>
    </message>
    <message>
        <source>70=Bassoon</source>
        <translation>70=Fagot</translation>
    </message>
    <message>
        <source>71=Clarinet</source>
        <translation>71=Clarinete</translation>
    </message>
    <message>
        <source>72=Piccolo</source>
        <translation>72=Flautín</translation>
    </message>
    <message>
        <source>73=Flute</source>
        <translation>73=Flauta</translation>
    </message>
    <message>
        <source>74=Recorder</source>
        <translation>74=Flauta dulce</translation>
    </message>
    <message>
        <source>75=Pan Flute</source>
        <translation>75=Flauta de Pan</translation>
    </message>
    <message>
        <source>76=Bottle Blow</source>
        <translation>76=Botella soplada</translation>
    </message>
    <message>
        <source>77=Shaku</source>
        <translation>77=Shakuhachi</translation>
    </message>
    <message>
        <source>78=Whistle</source>
        <translation>78=Silbido</translation>
    </message>
    <message>
        <source>79=Ocarina</source>
        <translation>79=Ocarina</translation>
    </message>
    <message>
        <source>80=Lead 1 (square)</source>
        <translation>80=Lead 1 (cuadrada)</translation>
    </message>
    <message>
        <source>81=Lead 2 (saw tooth)</source>
        <translation>81=Lead 2 (diente de sierra)</translation>
    </message>
    <message>
        <source>82=Lead 3 (calliope lead)</source>
        <translation>82=Lead 3 (calíope)</translation>
    </message>
    <message>
        <source>83=Lead 4 (chiff lead)</source>
        <translation>83=Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>84=Lead 5 (charang)</source>
        <translation>84=Lead 5 (charang)</translation>
    </message>
    <message>
        <source>85=Lead 6 (voice)</source>
        <translation>85=Lead 6 (voz)</translation>
    </message>
    <message>
        <source>86=Lead 7 (fifths)</source>
        <translation>86=Lead 7 (quintas)</translation>
    </message>
    <message>
        <source>87=Lead 8 (bass + lead)</source>
        <translation>87=Lead 8 (bajo + lead)</translation>
    </message>
    <message>
        <source>88=Pad 1 (new age)</source>
        <translation>88=Pad 1 (new age)</translation>
    </message>
    <message>
        <source>89=Pad 2 (warm)</source>
        <translation>89=Pad 2 (cálido)</translation>
    </message>
    <message>
        <source>90=Pad 3 (poly synth)</source>
        <translation>90=Pad 3 (polisintetizador)</translation>
    </message>
    <message>
        <source>91=Pad 4 (choir)</source>
        <translation>91=Pad 4 (coro)</translation>
    </message>
    <message>
        <source>92=Pad 5 (bowed)</source>
        <translation>92=Pad 5 (arco)</translation>
    </message>
    <message>
        <source>93=Pad 6 (metallic)</source>
        <translation>93=Pad 6 (metálico)</translation>
    </message>
    <message>
        <source>94=Pad 7 (halo)</source>
        <translation>94=Pad 7 (halo)</translation>
    </message>
    <message>
        <source>95=Pad 8 (sweep)</source>
        <translation>95=Pad 8 (barrido)</translation>
    </message>
    <message>
        <source>96=FX 1 (rain)</source>
        <translation>96=FX 1 (lluvia)</translation>
    </message>
    <message>
        <source>97=FX 2 (sound track)</source>
        <translation>97=FX 2 (banda sonora)</translation>
    </message>
    <message>
        <source>98=FX 3 (crystal)</source>
        <translation>98=FX 3 (cristal)</translation>
    </message>
    <message>
        <source>99=FX 4 (atmo - sphere)</source>
        <translation>99=FX 4 (atmósfera)</translation>
    </message>
    <message>
        <source>100=FX 5 (bright)</source>
        <translation>100=FX 5 (brillante)</translation>
    </message>
    <message>
        <source>101=FX 6 (goblins)</source>
        <translation>101=FX 6 (duendes)</translation>
    </message>
    <message>
        <source>102=FX 7 (echoes)</source>
        <translation>102=FX 7 (ecos)</translation>
    </message>
    <message>
        <source>103=FX 8 (sci-fi)</source>
        <translation>103=FX 8 (ciencia ficción)</translation>
    </message>
    <message>
        <source>104=Sitar</source>
        <translation>104=Sitar</translation>
    </message>
    <message>
        <source>105=Banjo</source>
        <translation>105=Banjo</translation>
    </message>
    <message>
        <source>106=Shamisen</source>
        <translation>106=Shamisen</translation>
    </message>
    <message>
        <source>107=Koto</source>
        <translation>107=Koto</translation>
    </message>
    <message>
        <source>108=Kalimba</source>
        <translation>108=Kalimba</translation>
    </message>
    <message>
        <source>109=Bagpipe</source>
        <translation>109=Gaita</translation>
    </message>
    <message>
        <source>110=Fiddle</source>
        <translation>110=Violín folk</translation>
    </message>
    <message>
        <source>111=Shanai</source>
        <translation>111=Shehnai</translation>
    </message>
    <message>
        <source>112=Tinkle Bell</source>
        <translation>112=Campanillas</translation>
    </message>
    <message>
        <source>113=Agogo</source>
        <translation>113=Agogó</translation>
    </message>
    <message>
        <source>114=Steel Drums</source>
        <translation>114=Steel drums</translation>
    </message>
    <message>
        <source>115=Wood block</source>
        <translation>115=Caja china</translation>
    </message>
    <message>
        <source>116=Taiko Drum</source>
        <translation>116=Tambor taiko</translation>
    </message>
    <message>
        <source>117=Melodic Tom </source>
        <translation>117=Tom melódico</translation>
    </message>
    <message>
        <source>118=Synth Drum </source>
        <translation>118=Tambor sintetizado</translation>
    </message>
    <message>
        <source>119=Reverse Cymbal</source>
        <translation>119=Platillo invertido</translation>
    </message>
    <message>
        <source>120=Guitar Fret Noise </source>
        <translation>120=Ruido de trastes</translation>
    </message>
    <message>
        <source>121=Breath Noise</source>
        <translation>121=Ruido de respiración</translation>
    </message>
    <message>
        <source>122=Seashore</source>
        <translation>122=Orilla del mar</translation>
    </message>
    <message>
        <source>123=Bird Tweet</source>
        <translation>123=Canto de pájaro</translation>
    </message>
    <message>
        <source>124=Telephone Ring</source>
        <translation>124=Timbre de teléfono</translation>
    </message>
    <message>
        <source>125=Helicopter</source>
        <translation>125=Helicóptero</translation>
    </message>
    <message>
        <source>126=Applause</source>
        <translation>126=Aplausos</translation>
    </message>
    <message>
        <source>127=Gunshot</source>
        <translation>127=Disparo</translation>
    </message>
</context>
<context>
    <name>IntervalTable</name>
    <message>
        <source>Unison</source>
        <translation>Unísono</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Segunda menor</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Segunda mayor</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Tercera menor</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Tercera mayor</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Cuarta justa</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Cuarta justa</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinta dism.</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Quinta justa</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinta justa</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Sexta menor</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Sexta mayor</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Séptima menor</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>Minor Ninth</source>
        <translation>Novena menor</translation>
    </message>
    <message>
        <source>Major Ninth</source>
        <translation>Novena mayor</translation>
    </message>
    <message>
        <source>Minor Tenth</source>
        <translation>Décima menor</translation>
    </message>
    <message>
        <source>Major Tenth</source>
        <translation>Décima mayor</translation>
    </message>
    <message>
        <source>Perfect Eleventh</source>
        <translation>Undécima justa</translation>
    </message>
    <message>
        <source>Diminished Twelfth</source>
        <translation>Duodécima disminuida</translation>
    </message>
    <message>
        <source>Perfect Twelfth</source>
        <translation>Duodécima justa</translation>
    </message>
    <message>
        <source>Minor Thirteenth</source>
        <translation>Decimotercera menor</translation>
    </message>
    <message>
        <source>Major Thirteenth</source>
        <translation>Decimotercera mayor</translation>
    </message>
    <message>
        <source>Minor Fourteenth</source>
        <translation>Decimocuarta menor</translation>
    </message>
    <message>
        <source>Major Fourteenth</source>
        <translation>Decimocuarta mayor</translation>
    </message>
    <message>
        <source>Double Octave</source>
        <translation>Doble octava</translation>
    </message>
</context>
<context>
    <name>InversionTable</name>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1 mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1 menor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <translation>%1 disminuido</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <translation>%1 aumentado</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Séptima de dominante</translation>
    </message>
    <message>
        <source>%1 dominant seventh</source>
        <translation>%1 séptima de dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>%1 major seventh</source>
        <translation>%1 séptima mayor</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Séptima menor</translation>
    </message>
    <message>
        <source>%1 minor seventh</source>
        <translation>%1 séptima menor</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Séptima semidisminuida</translation>
    </message>
    <message>
        <source>%1 half-diminished seventh</source>
        <translation>%1 séptima semidisminuida</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Séptima disminuida</translation>
    </message>
    <message>
        <source>%1 diminished seventh</source>
        <translation>%1 séptima disminuida</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>root position</source>
        <translation>estado fundamental</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Primera inversión</translation>
    </message>
    <message>
        <source>first inversion</source>
        <translation>primera inversión</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Segunda inversión</translation>
    </message>
    <message>
        <source>second inversion</source>
        <translation>segunda inversión</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Tercera inversión</translation>
    </message>
    <message>
        <source>third inversion</source>
        <translation>tercera inversión</translation>
    </message>
    <message>
        <source>%1, %2 (%3 in the bass)</source>
        <extracomment>%1 the chord (&quot;C major&quot;), %2 its inversion (&quot;first inversion&quot;), %3 its lowest note</extracomment>
        <translation>%1, %2 (%3 en el bajo)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Sound: built-in synthesizer (%1), connecting to the sound server</source>
        <translation>Sonido: sintetizador integrado (%1), conectando con el servidor de sonido</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer (%1) through %2</source>
        <translation>Sonido: sintetizador integrado (%1) a través de %2</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer</source>
        <translation>Sonido: sintetizador integrado</translation>
    </message>
    <message>
        <source>MIDI out: %1 port %2, for a synthesizer to be connected</source>
        <translation>Salida MIDI: puerto %1 %2, para conectar un sintetizador</translation>
    </message>
    <message>
        <source>MIDI out: %1</source>
        <translation>Salida MIDI: %1</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador integrado</translation>
    </message>
    <message>
        <source>no sound server answered and there is no sound card</source>
        <translation>ningún servidor de sonido responde y no hay tarjeta de sonido</translation>
    </message>
    <message>
        <source>the sound server went away; reconnecting</source>
        <translation>el servidor de sonido desapareció; reconectando</translation>
    </message>
    <message>
        <source>the sound server has suspended its output</source>
        <translation>el servidor de sonido ha suspendido su salida</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>el servidor de sonido no responde</translation>
    </message>
    <message>
        <source>no sound server answered</source>
        <translation>ningún servidor de sonido responde</translation>
    </message>
    <message>
        <source>the sound server refused a stream</source>
        <translation>el servidor de sonido rechazó un flujo</translation>
    </message>
    <message>
        <source>the output is switched off</source>
        <translation>la salida está desactivada</translation>
    </message>
    <message>
        <source>there is no output called %1</source>
        <translation>no hay ninguna salida llamada %1</translation>
    </message>
    <message>
        <source>the output could not be opened (error %1)</source>
        <translation>no se pudo abrir la salida (error %1)</translation>
    </message>
    <message>
        <source>the JACK server went away</source>
        <translation>el servidor JACK desapareció</translation>
    </message>
    <message>
        <source>the JACK server does not answer</source>
        <translation>el servidor JACK no responde</translation>
    </message>
    <message>
        <source>no JACK server is running</source>
        <translation>no hay ningún servidor JACK en marcha</translation>
    </message>
    <message>
        <source>there is no ALSA MIDI sequencer on this system</source>
        <translation>este sistema no tiene secuenciador MIDI ALSA</translation>
    </message>
    <message>
        <source>the MIDI port %1 is gone</source>
        <translation>el puerto MIDI %1 desapareció</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be made</source>
        <translation>no se pudo crear el puerto MIDI %1</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be connected</source>
        <translation>no se pudo conectar el puerto MIDI %1</translation>
    </message>
    <message>
        <source>there is no MIDI input called %1</source>
        <translation>no hay ninguna entrada MIDI llamada %1</translation>
    </message>
    <message>
        <source>soundfont not found: %1</source>
        <translation>soundfont no encontrado: %1</translation>
    </message>
    <message>
        <source>the built-in synthesizer cannot be loaded (%1)</source>
        <translation>no se puede cargar el sintetizador integrado (%1)</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer, loading its soundfont</source>
        <translation>Sonido: sintetizador integrado, cargando su soundfont</translation>
    </message>
    <message>
        <source>MIDI log: %1</source>
        <translation>Registro MIDI: %1</translation>
    </message>
    <message>
        <source>ALSA port &quot;Ordano&quot;, for a synthesizer to be connected</source>
        <translation>Puerto ALSA «Ordano», para conectar un sintetizador</translation>
    </message>
    <message>
        <source>the MIDI log cannot be written: %1</source>
        <translation>no se puede escribir el registro MIDI: %1</translation>
    </message>
    <message>
        <source>not a soundfont file: %1</source>
        <translation>no es un archivo de soundfont: %1</translation>
    </message>
    <message>
        <source>soundfont cannot be read: %1</source>
        <translation>no se puede leer el soundfont: %1</translation>
    </message>
    <message>
        <source>not a soundfont (too short): %1</source>
        <translation>no es un soundfont (demasiado corto): %1</translation>
    </message>
    <message>
        <source>not a soundfont: %1</source>
        <translation>no es un soundfont: %1</translation>
    </message>
    <message>
        <source>soundfont is cut short: %1</source>
        <translation>el soundfont está incompleto: %1</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>no hay ningún soundfont General MIDI instalado</translation>
    </message>
    <message>
        <source>the soundfont could not be loaded: %1</source>
        <translation>no se pudo cargar el soundfont: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>output open</source>
        <translation>salida abierta</translation>
    </message>
    <message>
        <source>None (silent)</source>
        <translation>Ninguna (silencio)</translation>
    </message>
</context>
<context>
    <name>MelodyWindow</name>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.ª</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.ª</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.ª</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.ª</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9.ª</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.ª</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>Do#</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Re#</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>Fa#</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol#</source>
        <translation>Sol#</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La#</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>RhythmTable</name>
    <message>
        <source>Quarter</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>Eighths</source>
        <translation>Corcheas</translation>
    </message>
    <message>
        <source>Dotted quarter and eighth</source>
        <translation>Negra con puntillo y corchea</translation>
    </message>
    <message>
        <source>Sixteenths</source>
        <translation>Semicorcheas</translation>
    </message>
    <message>
        <source>Eighth-note triplet</source>
        <translation>Tresillo de corcheas</translation>
    </message>
    <message>
        <source>Quarter rest</source>
        <translation>Silencio de negra</translation>
    </message>
    <message>
        <source>Early</source>
        <translation>Adelantado</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Retrasado</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Extra tap</source>
        <translation>Golpe de más</translation>
    </message>
</context>
<context>
    <name>RootChoice</name>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>Fija %1</translation>
    </message>
</context>
<context>
    <name>ScaleTable</name>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>major</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Menor armónica</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>menor armónica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Menor melódica</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>menor melódica</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentat. mayor</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatónica mayor</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentat. menor</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatónica menor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuida</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>disminuida</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Hexátona</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>hexátona</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Cromática</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>cromática</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Napol. mayor</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napolitana mayor</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Napol. menor</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>napolitana menor</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Enigmática</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>enigmática</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Húngara</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>húngara</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dórico</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dórico</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Frigio</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>frigio</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lidio</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lidio</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolidio</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mixolidio</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrio</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>locrio</translation>
    </message>
</context>
<context>
    <name>SingTable</name>
    <message>
        <source>The note itself</source>
        <translation>La nota misma</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Segunda menor</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Segunda mayor</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Tercera menor</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Tercera mayor</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Cuarta justa</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritono</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Quinta justa</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Sexta menor</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Sexta mayor</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Séptima menor</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuera de rango</translation>
    </message>
</context>
<context>
    <name>ordano::AboutBox</name>
    <message>
        <source>About!</source>
        <translation>¡Acerca de!</translation>
    </message>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>de los desarrolladores de Ordano</translation>
    </message>
    <message>
        <source>Thanks to: </source>
        <translation>Gracias a: </translation>
    </message>
    <message>
        <source>Free software: you may copy, change and pass it on under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre: puedes copiarlo, modificarlo y distribuirlo bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
</context>
<context>
    <name>ordano::CadencesWindow</name>
    <message>
        <source>Ordano %1 Cadences</source>
        <translation>Ordano %1 Cadencias</translation>
    </message>
    <message>
        <source>Chord time [ms]</source>
        <translation>Tiempo de acorde [ms]</translation>
    </message>
    <message>
        <source>Cadences and progressions</source>
        <translation>Cadencias y progresiones</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadencias</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progresiones</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Major or minor</source>
        <translation>Mayor o menor</translation>
    </message>
    <message>
        <source>Tonic</source>
        <translation>Tónica</translation>
    </message>
    <message>
        <source>Tick at least one cadence or progression first.</source>
        <translation>Marca primero al menos una cadencia o progresión.</translation>
    </message>
</context>
<context>
    <name>ordano::CentsMeter</name>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>No note to sing yet.</source>
        <translation>Aún no hay nota que cantar.</translation>
    </message>
    <message>
        <source>To sing: %1.</source>
        <translation>Por cantar: %1.</translation>
    </message>
    <message>
        <source>Heard: %1 cents.</source>
        <translation>Oído: %1 cents.</translation>
    </message>
    <message>
        <source>far sharp</source>
        <translation>muy alto</translation>
    </message>
    <message>
        <source>far flat</source>
        <translation>muy bajo</translation>
    </message>
    <message>
        <source>%1 ct</source>
        <translation>%1 ct</translation>
    </message>
</context>
<context>
    <name>ordano::ChoiceWindow</name>
    <message>
        <source>Root</source>
        <translation>Fundamental</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpegio</translation>
    </message>
</context>
<context>
    <name>ordano::ChordsWindow</name>
    <message>
        <source>Ordano %1 Chords</source>
        <translation>Ordano %1 Acordes</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Tiempo de arpegio [ms]</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Tríadas</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principales</translation>
    </message>
    <message>
        <source>Tick at least one chord first.</source>
        <translation>Marca primero al menos un acorde.</translation>
    </message>
</context>
<context>
    <name>ordano::ExerciseWindow</name>
    <message>
        <source>No Test</source>
        <translation>Sin prueba</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>¡Basta!</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Focus on my
mistakes</source>
        <translation>Repasar mis
errores</translation>
    </message>
    <message>
        <source>Focus on my mistakes</source>
        <translation>Repasar mis errores</translation>
    </message>
    <message>
        <source>New questions come more often from what you recently got wrong.</source>
        <translation>Las nuevas preguntas vuelven más a menudo sobre lo que fallaste hace poco.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>A cero</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No sound: %1. Choose another output in Options.</source>
        <translation>Sin sonido: %1. Elige otra salida en Opciones.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Oído</translation>
    </message>
    <message>
        <source>%1 %2 ct</source>
        <translation>%1 %2 ct</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Try again (uncounted)</source>
        <translation>Otra vez (no cuenta)</translation>
    </message>
    <message>
        <source>Plays the question once more to answer again; only the first answer counts.</source>
        <translation>Toca la pregunta otra vez para responder de nuevo; solo cuenta la primera respuesta.</translation>
    </message>
    <message>
        <source>Shows the answer; the question counts as answered wrong.</source>
        <translation>Muestra la respuesta; la pregunta cuenta como respondida mal.</translation>
    </message>
    <message>
        <source>Ordano &amp;Handbook</source>
        <translation>&amp;Manual de Ordano</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Waiting for quiet</source>
        <translation>Esperando silencio</translation>
    </message>
    <message>
        <source>The microphone takes what it hears as your answer</source>
        <translation>El micrófono toma lo que oye como tu respuesta</translation>
    </message>
    <message>
        <source>The microphone listens again once Ordano&apos;s own sound has died away</source>
        <translation>El micrófono vuelve a escuchar en cuanto se apaga el sonido de Ordano</translation>
    </message>
    <message>
        <source>%1 not taken</source>
        <translation>%1 no tomado</translation>
    </message>
    <message>
        <source>Sung while Ordano&apos;s own sound was still heard: sing it again once the sign says Listening</source>
        <translation>Cantado mientras aún se oía el sonido de Ordano: cántalo de nuevo cuando la señal diga «Escuchando»</translation>
    </message>
</context>
<context>
    <name>ordano::HandbookWindow</name>
    <message>
        <source>Ordano Handbook</source>
        <translation>Manual de Ordano</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ordano::IntervalsWindow</name>
    <message>
        <source>Ordano %1 Intervals</source>
        <translation>Ordano %1 Intervalos</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sin prueba</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Separación [ms]</translation>
    </message>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Elegir intervalo         Tocar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Principales</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Juntas</translation>
    </message>
    <message>
        <source>Tick at least one interval first.</source>
        <translation>Marca primero al menos un intervalo.</translation>
    </message>
    <message>
        <source>Up to two octaves</source>
        <translation>Hasta dos octavas</translation>
    </message>
</context>
<context>
    <name>ordano::InversionsWindow</name>
    <message>
        <source>Ordano %1 Inversions</source>
        <translation>Ordano %1 Inversiones</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Tiempo de arpegio [ms]</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Tick at least one inversion first.</source>
        <translation>Marca primero al menos una inversión.</translation>
    </message>
    <message>
        <source>Tick at least one chord that has a ticked inversion (only seventh chords have a third).</source>
        <translation>Marca al menos un acorde que tenga una inversión marcada (solo los acordes de séptima tienen tercera).</translation>
    </message>
    <message>
        <source>A triad has no third inversion.</source>
        <translation>Una tríada no tiene tercera inversión.</translation>
    </message>
</context>
<context>
    <name>ordano::MelodyWindow</name>
    <message>
        <source>Ordano %1 Melody</source>
        <translation>Ordano %1 Melodía</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sin prueba</translation>
    </message>
    <message>
        <source>Delay </source>
        <translation>Pausa </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do mayor</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNA</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octavas</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>N.º de notas</translation>
    </message>
    <message>
        <source>Choose the number of notes from the list first.</source>
        <translation>Elige primero el número de notas de la lista.</translation>
    </message>
    <message>
        <source>Tick at least one note first.</source>
        <translation>Marca primero al menos una nota.</translation>
    </message>
    <message>
        <source>Tick at least one octave first.</source>
        <translation>Marca primero al menos una octava.</translation>
    </message>
    <message>
        <source>Your answer: %1 (%2 of %3)</source>
        <translation>Tu respuesta: %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Melodies</source>
        <translation>Melodías</translation>
    </message>
    <message>
        <source>Random notes</source>
        <translation>Notas al azar</translation>
    </message>
    <message>
        <source>In a major key</source>
        <translation>En una tonalidad mayor</translation>
    </message>
    <message>
        <source>In a minor key</source>
        <translation>En una tonalidad menor</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>Fija %1</translation>
    </message>
    <message>
        <source>Random key</source>
        <translation>Tonalidad al azar</translation>
    </message>
    <message>
        <source>Leaps</source>
        <translation>Saltos</translation>
    </message>
    <message>
        <source>Steps only</source>
        <translation>Solo pasos</translation>
    </message>
    <message>
        <source>Steps and small leaps</source>
        <translation>Pasos y saltos pequeños</translation>
    </message>
    <message>
        <source>Any leap</source>
        <translation>Cualquier salto</translation>
    </message>
    <message>
        <source>The keys play octave %1; with Shift octave %2, with Ctrl octave %3.</source>
        <translation>Las teclas tocan la octava %1; con Mayús la octava %2, con Ctrl la octava %3.</translation>
    </message>
</context>
<context>
    <name>ordano::Microphone</name>
    <message>
        <source>Microphone: %1</source>
        <translation>Micrófono: %1</translation>
    </message>
    <message>
        <source>No microphone: %1 is gone</source>
        <translation>Sin micrófono: %1 desapareció</translation>
    </message>
    <message>
        <source>No microphone: the sound server went away</source>
        <translation>Sin micrófono: el servidor de sonido desapareció</translation>
    </message>
    <message>
        <source>No microphone: no sound server answered</source>
        <translation>Sin micrófono: ningún servidor de sonido responde</translation>
    </message>
    <message>
        <source>No microphone: it cannot be loaded (%1)</source>
        <translation>Sin micrófono: no se puede cargar (%1)</translation>
    </message>
    <message>
        <source>No microphone: install libaubio5 to answer with a microphone</source>
        <translation>Sin micrófono: instala libaubio5 para responder con un micrófono</translation>
    </message>
</context>
<context>
    <name>ordano::MidiKeyboard</name>
    <message>
        <source>MIDI in: %1</source>
        <translation>Entrada MIDI: %1</translation>
    </message>
    <message>
        <source>No MIDI in: %1</source>
        <translation>Sin entrada MIDI: %1</translation>
    </message>
</context>
<context>
    <name>ordano::PlayButton</name>
    <message>
        <source>Play %1</source>
        <translation>Tocar %1</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 was written by a newer Ordano</source>
        <translation>%1 fue escrito por un Ordano más reciente</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 right (%5%)</source>
        <translation>%1: %2 %3, %4 aciertos (%5%)</translation>
    </message>
    <message>
        <source>question</source>
        <translation>pregunta</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>preguntas</translation>
    </message>
    <message>
        <source>%1 of %2 right (%3%)</source>
        <translation>%1 de %2 aciertos (%3%)</translation>
    </message>
    <message>
        <source>Progress is not being saved: %1</source>
        <translation>El progreso no se está guardando: %1</translation>
    </message>
    <message>
        <source>Progress: waiting to save 1 answer, the file is busy</source>
        <translation>Progreso: 1 respuesta espera a guardarse, el archivo está ocupado</translation>
    </message>
    <message>
        <source>Progress: waiting to save %1 answers, the file is busy</source>
        <translation>Progreso: %1 respuestas esperan a guardarse, el archivo está ocupado</translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 no se pudo leer entero</translation>
    </message>
    <message numerus="yes">
        <source>waiting answers that could not be read: %n; the file was kept as %1</source>
        <translation>
            <numerusform>respuestas en espera que no se pudieron leer: %n; el archivo se guardó como %1</numerusform>
            <numerusform>respuestas en espera que no se pudieron leer: %n; el archivo se guardó como %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Progress is not being saved: %1 (answers waiting: %n)</source>
        <translation>
            <numerusform>El progreso no se está guardando: %1 (respuestas en espera: %n)</numerusform>
            <numerusform>El progreso no se está guardando: %1 (respuestas en espera: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <translation>Progreso: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Preguntado</translation>
    </message>
    <message>
        <source>Judged answers</source>
        <translation>Respuestas evaluadas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Heard as</source>
        <translation>Oído como</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Borrar...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Delete every stored answer of every exercise?</source>
        <translation>¿Borrar todas las respuestas guardadas de todos los ejercicios?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Right answers per day, last %1 days</source>
        <translation>Aciertos por día, últimos %1 días</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>No exportado: %1</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Borrado.</translation>
    </message>
    <message>
        <source>Not cleared: %1</source>
        <translation>No borrado: %1</translation>
    </message>
    <message>
        <source>No chart: it cannot be loaded (%1)</source>
        <translation>Sin gráfico: no se puede cargar (%1)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Exportando el historial…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Borrando…</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>%1 ms off</source>
        <translation>%1 ms de desvío</translation>
    </message>
    <message>
        <source>How far the taps fell from their notes, or a sung note from the one to sing, on average over the last %1 answers</source>
        <translation>Cuánto se alejaron los golpes de sus notas, o una nota cantada de la que había que cantar, de media en las últimas %1 respuestas</translation>
    </message>
    <message>
        <source>%1 ct off</source>
        <translation>%1 ct de desvío</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmView</name>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>No rhythm yet.</source>
        <translation>Aún no hay ritmo.</translation>
    </message>
    <message>
        <source>a tap too many</source>
        <translation>un golpe de más</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No taps.</source>
        <translation>Sin golpes.</translation>
    </message>
    <message>
        <source>Taps: %1.</source>
        <translation>Golpes: %1.</translation>
    </message>
    <message>
        <source>extra</source>
        <translation>de más</translation>
    </message>
    <message>
        <source>One bar of %1 beats: %2.</source>
        <translation>Un compás de %1 tiempos: %2.</translation>
    </message>
    <message>
        <source>%1 bars of %2 beats: %3.</source>
        <translation>%1 compases de %2 tiempos: %3.</translation>
    </message>
    <message>
        <source>Notes not tapped: %1.</source>
        <translation>Notas sin golpe: %1.</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmWindow</name>
    <message>
        <source>Ordano %1 Rhythm</source>
        <translation>Ordano %1 Ritmo</translation>
    </message>
    <message>
        <source>Tempo [bpm]</source>
        <translation>Tempo [ppm]</translation>
    </message>
    <message>
        <source>Note values</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Compases</translation>
    </message>
    <message>
        <source>One bar</source>
        <translation>Un compás</translation>
    </message>
    <message>
        <source>Two bars</source>
        <translation>Dos compases</translation>
    </message>
    <message>
        <source>Time signature</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>4/4</source>
        <translation>4/4</translation>
    </message>
    <message>
        <source>3/4</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Strict (8 % of a beat)</source>
        <translation>Estricta (8 % de un tiempo)</translation>
    </message>
    <message>
        <source>Normal (12 % of a beat)</source>
        <translation>Normal (12 % de un tiempo)</translation>
    </message>
    <message>
        <source>Lenient (18 % of a beat)</source>
        <translation>Flexible (18 % de un tiempo)</translation>
    </message>
    <message>
        <source>Ta&amp;p here</source>
        <translation>&amp;Golpea aquí</translation>
    </message>
    <message>
        <source>Tap the rhythm back here, or on Space, a letter key or a MIDI key</source>
        <translation>Repite el ritmo aquí, o con Espacio, una tecla de letra o una tecla MIDI</translation>
    </message>
    <message>
        <source>Tick at least one note value of one beat (all but the dotted quarter).</source>
        <translation>Marca al menos una figura de un tiempo (todas menos la negra con puntillo).</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>%1 in time</source>
        <translation>%1 a tiempo</translation>
    </message>
    <message>
        <source>%1 early</source>
        <translation>%1 adelantadas</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 retrasadas</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 omitidas</translation>
    </message>
    <message>
        <source>%1 taps too many</source>
        <comment>the student tapped where no note was</comment>
        <translation>%1 golpes de más</translation>
    </message>
</context>
<context>
    <name>ordano::ScalesWindow</name>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>&amp;Stop noise!</source>
        <translation>¡&amp;Basta!</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Separación [ms]</translation>
    </message>
    <message>
        <source>Scales and Modes</source>
        <translation>Escalas y modos</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Todas  las escalas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Principales</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Todos los modos</translation>
    </message>
    <message>
        <source>Tick at least one scale first.</source>
        <translation>Marca primero al menos una escala.</translation>
    </message>
</context>
<context>
    <name>ordano::SettingsWindow</name>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>no se puede escribir el archivo de ajustes %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Volumen (0-127)</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Sound font</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nombres de notas</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Probar sonido</translation>
    </message>
    <message>
        <source>Sound fonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otro...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>In use now, but not kept for the next start: %1</source>
        <translation>En uso ahora, pero no se conserva para el próximo inicio: %1</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the pan slider&apos;s left end</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>R</source>
        <comment>the pan slider&apos;s right end</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Monitor: %1</source>
        <comment>what a sound output plays, offered as a microphone</comment>
        <translation>Monitor: %1</translation>
    </message>
</context>
<context>
    <name>ordano::SingWindow</name>
    <message>
        <source>Ordano %1 Sing it back</source>
        <translation>Ordano %1 Cantar</translation>
    </message>
    <message>
        <source>Note time [ms]</source>
        <translation>Duración de la nota [ms]</translation>
    </message>
    <message>
        <source>What to sing</source>
        <translation>Qué cantar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Above the note</source>
        <translation>Por encima de la nota</translation>
    </message>
    <message>
        <source>Below the note</source>
        <translation>Por debajo de la nota</translation>
    </message>
    <message>
        <source>Above or below</source>
        <translation>Encima o debajo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Low voice (F2-D4)</source>
        <translation>Voz grave (F2-D4)</translation>
    </message>
    <message>
        <source>Middle voice (C3-A4)</source>
        <translation>Voz media (C3-A4)</translation>
    </message>
    <message>
        <source>High voice (G3-E5)</source>
        <translation>Voz aguda (G3-E5)</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>De - a</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>50 cents either side</source>
        <translation>50 cents a cada lado</translation>
    </message>
    <message>
        <source>35 cents either side</source>
        <translation>35 cents a cada lado</translation>
    </message>
    <message>
        <source>20 cents either side</source>
        <translation>20 cents a cada lado</translation>
    </message>
    <message>
        <source>Choose a microphone first: Options, then Microphone.</source>
        <translation>Elige primero un micrófono: Opciones, luego Micrófono.</translation>
    </message>
    <message>
        <source>Tick at least one interval to sing first.</source>
        <translation>Marca primero al menos un intervalo que cantar.</translation>
    </message>
    <message>
        <source>The range is too narrow for the intervals ticked.</source>
        <translation>El registro es demasiado estrecho para los intervalos marcados.</translation>
    </message>
    <message>
        <source>Sing the note itself</source>
        <translation>Canta la nota misma</translation>
    </message>
    <message>
        <source>Sing: %1 above</source>
        <translation>Canta: %1 por encima</translation>
    </message>
    <message>
        <source>Sing: %1 below</source>
        <translation>Canta: %1 por debajo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>sung %1 cents off</source>
        <translation>cantada a %1 cents</translation>
    </message>
    <message>
        <source>%1, %2 cents off</source>
        <translation>%1, a %2 cents</translation>
    </message>
</context>
<context>
    <name>ordano::Splash</name>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>de los desarrolladores de Ordano</translation>
    </message>
    <message>
        <source>Hit a button !</source>
        <translation>¡Pulsa una tecla !</translation>
    </message>
</context>
<context>
    <name>ordano::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Pentagrama</translation>
    </message>
</context>
</TS>
